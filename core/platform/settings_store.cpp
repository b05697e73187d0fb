#include "core/platform/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace velto {

SettingsStore::SettingsStore(const QString& folder) : folder_(folder) {
    if (folder_.isEmpty())
        folder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("velto");
}

QString SettingsStore::filePath(const QString& app) const { return QDir(folder_).filePath(app + ".ini"); }

QString SettingsStore::read(const QString& app, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    QSettings settings(filePath(app), QSettings::IniFormat);
    // A file Qt cannot parse reads as empty; reading never writes, so it stays as it is.
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    // Only texts are stored here. A hand-edited value with commas reads back as a list: join it the way it
    // was written; "@ByteArray(...)" reads as bytes; any other "@Type(...)" value is not one of ours.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(QStringLiteral(", "));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return defaultValue;
    }
}

bool SettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value) {
    if (!QDir().mkpath(folder_))
        return false;
    QSettings settings(filePath(app), QSettings::IniFormat);
    // QSettings writes through QSaveFile (a temporary file renamed over the old one), so a killed process
    // leaves the old or the new file, never half of one.
    settings.setAtomicSyncRequired(true);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace velto
