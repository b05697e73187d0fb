// A Drives for window tests: the test lists the CD-ROM roots and the file names of the folders the
// program looks in; look-ups follow the real rules (case-insensitive folders, "first" by name, the shared
// wildcard matching) and are recorded in order.
#pragma once

#include "core/platform/drives.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace velto::testing {

class FakeDrives : public Drives {
public:
    QStringList roots;                // cdRomRoots(), in order
    QMap<QString, QStringList> files; // folder ("/media/cd/MPEGAV/") -> file names in it
    QMap<QString, QString> cdDevices; // root -> device behind it
    QString dvd;                      // dvdPath()
    mutable QStringList calls;        // "firstMatch:/media/cd/mpegav/|*1*.dat"

    // Puts a file into the fake file system: addFile("/media/cd/MPEGAV/AVSEQ01.DAT").
    void addFile(const QString& path) {
        const int slash = path.lastIndexOf('/');
        files[path.left(slash + 1)] << path.mid(slash + 1);
    }

    QStringList cdRomRoots() const override { return roots; }

    QString firstMatch(const QString& folder, const QString& wildcard) const override {
        calls << "firstMatch:" + folder + "|" + wildcard;
        const QString wanted = folder.endsWith('/') ? folder : folder + '/';
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.key().compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            QStringList names = it.value();
            std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                const int folded = a.compare(b, Qt::CaseInsensitive);
                return folded != 0 ? folded < 0 : a < b;
            });
            return firstWildcardMatch(names, wildcard);
        }
        return {};
    }

    QString cdDevicePath(const QString& root) const override { return cdDevices.value(root); }
    QString dvdPath() const override { return dvd; }
};

} // namespace velto::testing
