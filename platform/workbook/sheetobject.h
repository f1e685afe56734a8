#pragma once

#include <QObject>

namespace workbook {

class Sheet;

// A worksheet as the object a host hands to a control by reference (the grid's ReadData): it lays into a sheet
// it does not own, which must outlive it.
class SheetObject : public QObject
{
    Q_OBJECT
public:
    explicit SheetObject(Sheet &sheet, QObject *parent = nullptr) : QObject(parent), m_sheet(sheet) {}
    Sheet &sheet() const { return m_sheet; }

private:
    Sheet &m_sheet;
};

} // namespace workbook
