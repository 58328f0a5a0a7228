// A tmpfs of a test's own, mounted over a temporary folder for the test's life: a disk that
// fills after a few KiB, or one that turns read-only. Mounting needs root (CI runs as root);
// elsewhere mounted() is false and the test skips or takes a stand-in.
#pragma once

#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace plenova::testing {

class SmallFileSystem {
  public:
    explicit SmallFileSystem(const char* options) {
        mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                             "tmpfs", 0, options) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // Fills it to the last byte with a file named "filler".
    bool fillUp() {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.size() > 0;
    }

    // Nothing on it can be created, changed or removed any more, by root neither.
    bool remountReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace plenova::testing
