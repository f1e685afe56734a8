// The replay program of a fuzz target: feeds it every file of the folders named, so the corpus and every
// crasher ever found run as an ordinary test in the normal sanitizer build. "--write-seeds DIR" writes the
// target's seeds into DIR instead. "--shard I N" first feeds only every Nth file from the Ith (counting from
// 0, over the folders in order), so a slow target's corpus can run as N tests side by side.
#include "fuzz/fuzzing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

int writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    for (const QByteArray &seed : quendaFuzzSeeds()) {
        const QString name = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-seeds") {
        fuzzing::start();
        return writeSeeds(QString::fromLocal8Bit(argv[2]));
    }
    int first = 1;
    int shard = 0;
    int shards = 1;
    if (argc >= 4 && QByteArray(argv[1]) == "--shard") {
        shard = QByteArray(argv[2]).toInt();
        shards = QByteArray(argv[3]).toInt();
        first = 4;
        if (shards < 1 || shard < 0 || shard >= shards) {
            std::fprintf(stderr, "--shard I N needs 0 <= I < N\n");
            return 1;
        }
    }
    int replayed = 0;
    int seen = 0;
    for (int i = first; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            if (seen++ % shards != shard)
                continue;
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
