#include "platform/print/textlayer.h"

#include "platform/gdi/glyphorigins.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>

// qpdf hands out std::shared_ptr only, without its older pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <map>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace print {

namespace {

// A CMap's hexadecimal string as UTF-16 (a character code or the text it stands for).
QString utf16Of(QStringView hex)
{
    QString text;
    for (qsizetype at = 0; at + 4 <= hex.size(); at += 4)
        text += QChar(char16_t(hex.sliced(at, 4).toUInt(nullptr, 16)));
    return text;
}

// The character codes and their texts of a ToUnicode CMap (its bfchar and bfrange entries).
QMap<uint, QString> readCMap(const QString &cmap)
{
    QMap<uint, QString> map;
    static const QRegularExpression token(u"<([0-9A-Fa-f]*)>|\\[|\\]|[A-Za-z]+"_s);
    QStringList tokens;
    for (auto match = token.globalMatch(cmap); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        tokens << (found.captured(0).startsWith(u'<') ? u"<"_s + found.captured(1) : found.captured(0));
    }
    const auto isHex = [](const QString &t) { return t.startsWith(u'<'); };
    const auto code = [](const QString &t) { return t.mid(1).toUInt(nullptr, 16); };
    QString section;
    for (qsizetype i = 0; i < tokens.size();) {
        const QString &t = tokens[i];
        if (!isHex(t)) {
            if (t == u"beginbfchar"_s || t == u"beginbfrange"_s)
                section = t;
            else if (t.startsWith(u"end"_s))
                section.clear();
            ++i;
            continue;
        }
        if (section == u"beginbfchar"_s && i + 1 < tokens.size() && isHex(tokens[i + 1])) {
            map.insert(code(t), utf16Of(QStringView(tokens[i + 1]).mid(1)));
            i += 2;
        } else if (section == u"beginbfrange"_s && i + 2 < tokens.size() && isHex(tokens[i + 1])) {
            const uint first = code(t);
            const uint last = code(tokens[i + 1]);
            if (tokens[i + 2] == u"["_s) {
                i += 3;
                for (uint c = first; i < tokens.size() && isHex(tokens[i]); ++i, ++c)
                    map.insert(c, utf16Of(QStringView(tokens[i]).mid(1)));
                ++i; // the closing bracket
            } else {
                QString text = utf16Of(QStringView(tokens[i + 2]).mid(1));
                for (uint c = first; c <= last && c - first < 0x10000 && !text.isEmpty(); ++c) {
                    map.insert(c, text);
                    text.back() = QChar(char16_t(text.back().unicode() + 1));
                }
                i += 3;
            }
        } else {
            ++i;
        }
    }
    return map;
}

QByteArray hexOf(const QString &text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

QByteArray writeCMap(const QMap<uint, QString> &map)
{
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    constexpr int perBlock = 100; // a CMap section holds at most 100 entries
    for (auto it = map.cbegin(); it != map.cend();) {
        QByteArray block;
        int entries = 0;
        for (; it != map.cend() && entries < perBlock; ++it, ++entries)
            block += '<' + QByteArray::number(it.key(), 16).rightJustified(4, '0').toUpper() + "> <"
                     + hexOf(it.value()) + ">\n";
        cmap += QByteArray::number(entries) + " beginbfchar\n" + block + "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

// The map with each text that stands for a glyph of a recorded face replaced by the character drawn with it.
bool mend(QMap<uint, QString> &map, const QByteArray &postscriptName)
{
    bool changed = false;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QList<uint> mapped = it.value().toUcs4();
        if (mapped.size() != 1)
            continue;
        const char32_t drawn = gdi::glyphorigins::drawnFor(postscriptName, mapped.first());
        if (drawn && drawn != mapped.first()) {
            it.value() = QString::fromUcs4(&drawn, 1);
            changed = true;
        }
    }
    return changed;
}

// The font's name without a subset's tag ("ABCDEF+").
QByteArray baseName(const std::string &name)
{
    QByteArray base = QByteArray::fromStdString(name).mid(1); // after the slash
    if (base.size() > 7 && base[6] == '+')
        base = base.mid(7);
    return base;
}

// The fonts that the pages draw with, each once. Only the page tree and the pages' resources are read: the
// pages' streams stay unparsed.
std::vector<QPDFObjectHandle> pageFonts(QPDF &pdf)
{
    std::vector<QPDFObjectHandle> fonts;
    std::set<QPDFObjGen> seen;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        QPDFObjectHandle resources = page.getKey("/Resources");
        if (!resources.isDictionary())
            continue;
        QPDFObjectHandle named = resources.getKey("/Font");
        if (!named.isDictionary())
            continue;
        for (const auto &[name, font] : named.ditems()) {
            if (font.isIndirect() && seen.insert(font.getObjGen()).second)
                fonts.push_back(font);
        }
    }
    return fonts;
}

// The byte offset of the file's last cross-reference section, or -1.
qint64 lastXref(const QByteArray &bytes)
{
    const qsizetype at = bytes.lastIndexOf("startxref");
    if (at < 0)
        return -1;
    bool ok = false;
    const qint64 offset = bytes.mid(at + 9, 32).trimmed().split('\n').first().trimmed().toLongLong(&ok);
    return ok ? offset : -1;
}

// An update appended to the file (the file's own bytes stay as they are): the given streams under their own
// object numbers, their cross-reference section and a trailer that points back to the file's.
QByteArray appendedUpdate(const QByteArray &bytes, QPDF &pdf, const std::map<QPDFObjGen, QByteArray> &streams)
{
    const qint64 previous = lastXref(bytes);
    if (previous < 0)
        return {};
    QByteArray update = bytes.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QByteArray xref = "xref\n";
    for (const auto &[objGen, data] : streams) {
        const qint64 offset = bytes.size() + update.size();
        update += QByteArray::number(objGen.getObj()) + ' ' + QByteArray::number(objGen.getGen()) + " obj\n<< /Length "
                  + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\nendobj\n";
        xref += QByteArray::number(objGen.getObj()) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + ' '
                + QByteArray::number(objGen.getGen()).rightJustified(5, '0') + " n\r\n";
    }
    QPDFObjectHandle trailer = pdf.getTrailer();
    QByteArray tail = "trailer\n<< /Size " + QByteArray::number(trailer.getKey("/Size").getIntValue());
    for (const char *key : {"/Root", "/Info", "/ID"}) {
        if (trailer.hasKey(key))
            tail += ' ' + QByteArray(key) + ' ' + QByteArray::fromStdString(trailer.getKey(key).unparse());
    }
    tail += " /Prev " + QByteArray::number(previous) + " >>\n";
    const qint64 xrefAt = bytes.size() + update.size();
    return update + xref + tail + "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
}

} // namespace

bool mendTextLayer(const QString &path)
{
    try {
        // Read from memory: qpdf reading the file itself seeks for every object it fetches.
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = source.readAll();
        source.close();
        QPDF pdf;
        pdf.processMemoryFile(QFile::encodeName(path).constData(), bytes.constData(), size_t(bytes.size()));
        std::map<QPDFObjGen, QByteArray> mended;
        for (QPDFObjectHandle font : pageFonts(pdf)) {
            if (!font.isDictionary() || !font.getKey("/BaseFont").isName() || !font.getKey("/ToUnicode").isStream()
                || !font.getKey("/ToUnicode").isIndirect())
                continue;
            QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
            const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
            QMap<uint, QString> map = readCMap(QString::fromLatin1(
                reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())));
            if (mend(map, baseName(font.getKey("/BaseFont").getName())))
                mended[toUnicode.getObjGen()] = writeCMap(map);
        }
        if (mended.empty())
            return true;
        // Only the mended maps are written, after the pages as they stand: rewriting the whole file cost as much
        // as a fifth of a long job.
        const QByteArray update = appendedUpdate(bytes, pdf, mended);
        if (update.isEmpty())
            return false;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        file.write(update);
        return file.commit();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace print
