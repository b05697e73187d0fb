// The file window's search walk as a command line tool, so bench/search_vs_find.sh can time it against
// find on the same tree. Prints every match on its own line, like find.
// Usage: velto_search_cli PATTERN ROOT...
#include "skinplayer/windows/drive_search.h"

#include <QFile>

#include <atomic>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATTERN ROOT...\n", argv[0]);
        return 2;
    }
    std::vector<char> outBuffer(1 << 20);
    std::setvbuf(stdout, outBuffer.data(), _IOFBF, outBuffer.size());
    std::atomic<bool> stop{false};
    long folders = 0, files = 0;
    velto::FolderWalker::Callbacks callbacks;
    callbacks.folderEntered = [&](const std::string&) { ++folders; };
    callbacks.found = [&](const std::string& path) {
        ++files;
        std::fwrite(path.data(), 1, path.size(), stdout);
        std::fputc('\n', stdout);
    };
    std::unordered_set<std::string> mountPoints;
    for (const QString& point : velto::allMountPoints())
        mountPoints.insert(QFile::encodeName(point).toStdString());
    velto::FolderWalker walker(QString::fromLocal8Bit(argv[1]), stop, std::move(callbacks), std::move(mountPoints));
    for (int i = 2; i < argc; ++i)
        walker.walk(QString::fromLocal8Bit(argv[i]));
    std::fflush(stdout);
    std::fprintf(stderr, "%ld folders, %ld matches\n", folders, files);
    return 0;
}
