#include "fuzz/fuzzing.h"

#include "platform/ui/service.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace fuzzing {

namespace {

class QuietService : public ui::Service
{
public:
    ui::Answer showMessage(const ui::MessageBox &box) override
    {
        static const ui::Answer answers[][3] = {
            {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok},
            {ui::Answer::Ok, ui::Answer::Cancel, ui::Answer::Cancel},
            {ui::Answer::Abort, ui::Answer::Retry, ui::Answer::Ignore},
            {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel},
            {ui::Answer::Yes, ui::Answer::No, ui::Answer::No},
            {ui::Answer::Retry, ui::Answer::Cancel, ui::Answer::Cancel},
        };
        return answers[int(box.buttons)][qBound(1, box.defaultButton, 3) - 1];
    }
    void setBusy(bool busy) override { m_busy += busy ? 1 : -1; }
    bool isBusy() const override { return m_busy > 0; }
    void processEvents() override {}

private:
    int m_busy = 0;
};

class DialogCanceller : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isModal())
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

} // namespace

void start()
{
    static int argc = 1;
    static char name[] = "quenda-fuzz";
    static char *argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: an application ended among the exit handlers would run its clean-up routines after
    // the thread's own objects (the shaped-text cache) are gone.
    auto *application = new QApplication(argc, argv);
    static QuietService quiet;
    ui::setService(&quiet);
    static DialogCanceller canceller;
    application->installEventFilter(&canceller);
}

QString asFile(const QByteArray &bytes)
{
    // A folder of the process's own, in memory where the system has such a folder: every input saved by a
    // safe save costs a sync and a look through the target's folder for stale temporaries, which on a disk
    // and in a shared temporary folder took most of each run.
    static const QTemporaryDir folder(
        (QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm"_s : QDir::tempPath()) + u"/quenda-fuzz-XXXXXX"_s);
    if (!folder.isValid())
        qFatal("cannot make the fuzz input folder");
    static const QString path = folder.filePath(u"input.bin"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fuzz input file");
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void paint(QWidget &control)
{
    // One image for every input: a fresh one would cost an allocation and a clearing of its own.
    static QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    control.resize(image.size());
    control.render(&image);
}

Choice choose(const std::uint8_t *data, std::size_t size, int count)
{
    if (size == 0)
        return {};
    return {data[0] % count, QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1)};
}

QByteArray chosen(int kind, const QByteArray &bytes)
{
    return char(kind) + bytes;
}

} // namespace fuzzing
