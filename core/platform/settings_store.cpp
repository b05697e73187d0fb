#include "core/platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace velto {

namespace {
// True when a line of the file is neither blank, a comment, a closed "[section]" nor a "key=value" line:
// then a write, which rewrites the file from what Qt could parse, would drop that line. (QSettings' own
// status cannot tell: Qt caches parsed files across instances and reports the error only once.)
bool looksDamaged(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return true;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return true;
    }
    return false;
}
} // namespace

SettingsStore::SettingsStore(const QString& folder) : folder_(folder) {
    if (folder_.isEmpty())
        folder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("velto");
}

QString SettingsStore::filePath(const QString& app) const { return QDir(folder_).filePath(app + ".ini"); }

QString SettingsStore::read(const QString& app, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    QSettings settings(filePath(app), QSettings::IniFormat);
    // A damaged file still gives every entry Qt could parse (the lines it could not read give defaults), so
    // one bad line never hides the user's other bookmarks. Reading never writes.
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
    // Writing rewrites the whole file from what could be parsed: keep the damaged original beside it first,
    // so the lines Qt could not read are not lost with the write.
    if (looksDamaged(filePath(app))) {
        const QString backup = filePath(app) + QStringLiteral(".damaged");
        QFile::remove(backup);
        QFile::copy(filePath(app), backup);
    }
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
