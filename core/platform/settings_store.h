// Per-user persistent texts addressed by application ("sqs", "dvd"), section and key. One INI file per
// application in the user's configuration folder (or a folder given by tests); a section is an INI group.
//
// Reads never write. A damaged file reads as what could be parsed (unreadable lines give defaults) and stays
// as it is until the program writes a value; the first write keeps the damaged original as "<app>.ini.damaged";
// writes replace the file atomically (written beside it, then renamed), so a program
// killed mid-write leaves either the old or the new file.
#pragma once

#include <QString>

namespace velto {

class SettingsStore {
public:
    // `folder` empty = <user config folder>/velto.
    explicit SettingsStore(const QString& folder = {});

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue = {}) const;
    // False when the value could not be stored.
    bool write(const QString& app, const QString& section, const QString& key, const QString& value);

    QString filePath(const QString& app) const;
    QString folder() const { return folder_; }

private:
    QString folder_;
};

} // namespace velto
