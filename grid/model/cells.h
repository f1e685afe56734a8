#pragma once

#include "grid/model/cell.h"
#include "grid/model/celldefaults.h"
#include "grid/model/keyedlist.h"

#include <QObject>
#include <QVariantList>

namespace lattix {

// The cells of one region, keyed by the cell key (the cell's Index). Cells are shared: a cell removed from
// the collection lives on while a host or a copy buffer holds it.
class Cells : public QObject
{
    Q_OBJECT

public:
    // The optional arguments of Add, with their defaults.
    struct AddArgs
    {
        QString Text;
        std::shared_ptr<lattix::nTexts> nTexts; // accepted and not used: the lines always come from Text
        bool Merged = false;
        vb::Long ForeColor = defaults::foreColor;
        vb::Long BackColor = defaults::backColor;
        vb::Long MergedRangeID = 0;
        vb::Long AlignMent = defaults::alignment;
        QString FontName = defaults::fontName();
        vb::Integer FontSize = defaults::fontSize;
        bool FontUnderline = false;
        bool FontItalic = false;
        bool FontBold = false;
        bool FontStrikethru = false;
        vb::Long LineWidthL = defaults::lineWidth;
        vb::Long LineWidthT = defaults::lineWidth;
        vb::Long LineWidthR = defaults::lineWidth;
        vb::Long LineWidthB = defaults::lineWidth;
        bool Locked = false;
        vb::Integer TagFlag = defaults::tagFlag;
        bool Encrypted = false;
        bool AlreadyEncrypt = false;
        QString PasswordKey = defaults::passwordKey();
    };

    // Members in the order of the dual interface (Item is entry 10).
    static const automation::Interface &dispatchInterface();

    // Creates a cell with the given fields, stores it under Index and returns it. A key already present
    // fails with run-time error 457 and keeps the first cell.
    Q_INVOKABLE std::shared_ptr<lattix::Cell> Add(vb::Long Index) { return Add(Index, AddArgs()); }
    std::shared_ptr<lattix::Cell> Add(vb::Long Index, const AddArgs &args);
    Q_INVOKABLE vb::Long Count() const { return m_cells.count(); }
    // Run-time error 5 when the key is absent.
    Q_INVOKABLE void Remove(vb::Long Index) { m_cells.remove(Index); }
    // No object when the key is absent.
    Q_INVOKABLE std::shared_ptr<lattix::Cell> Item(vb::Long Index) const { return m_cells.item(Index); }
    Q_INVOKABLE QVariantList NewEnum() const;
    Q_INVOKABLE void Clear() { m_cells.clear(); }

    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }
    std::vector<std::shared_ptr<Cell>> snapshot() const { return m_cells.snapshot(); }

private:
    KeyedList<Cell> m_cells;
};

} // namespace lattix
