#pragma once

// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput (fed by libFuzzer, or by the replay
// program over a corpus) and quendaFuzzSeeds (the files the project itself writes, which start its corpus).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

class QWidget;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
QList<QByteArray> quendaFuzzSeeds();

namespace fuzzing {

// Once per process: an offscreen application for the controls, a message-box service that answers every box
// with its default button and keeps none, and a filter that cancels every modal dialog as it opens (a
// protected table asks for its password), so no input ever waits for a user.
void start();

// The bytes as a file of their own (one per process, rewritten for every input), for the members that read
// a file by name.
QString asFile(const QByteArray &bytes);
// The file's bytes after a member wrote them.
QByteArray readFile(const QString &path);

// A control's page drawn once into an image, at the size a window shows it.
void paint(QWidget &control);

// The input's first byte chooses among count kinds (its remainder); the rest is what that kind reads.
struct Choice
{
    int kind = 0;
    QByteArray rest;
};
Choice choose(const std::uint8_t *data, std::size_t size, int count);
// The seed of one kind: its choosing byte, then the bytes.
QByteArray chosen(int kind, const QByteArray &bytes);

} // namespace fuzzing
