"""Reads an xlsx workbook with openpyxl and prints what its first sheet holds as JSON, for the workbook tests."""
import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit("python3-openpyxl is missing: scripts/install-deps.sh installs it")


def rgb(color):
    if color is None or color.type != "rgb" or color.rgb is None:
        return None
    return color.rgb[-6:].upper()


def line(side):
    return {"style": side.style, "color": rgb(side.color)} if side is not None and side.style else None


def cell_json(cell):
    font, border = cell.font, cell.border
    return {
        "value": cell.value,
        "type": cell.data_type,
        "font": {"name": font.name, "size": font.sz, "bold": bool(font.b), "italic": bool(font.i),
                 "underline": font.u, "strike": bool(font.strike), "color": rgb(font.color)},
        "horizontal": cell.alignment.horizontal,
        "vertical": cell.alignment.vertical,
        "fill": {"pattern": cell.fill.fill_type, "color": rgb(cell.fill.fgColor)},
        "borders": {name: line(getattr(border, name)) for name in ("left", "right", "top", "bottom", "diagonal")},
        "diagonalUp": bool(border.diagonalUp),
        "diagonalDown": bool(border.diagonalDown),
    }


book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
print(json.dumps({
    "sheets": book.sheetnames,
    "cells": {cell.coordinate: cell_json(cell) for row in sheet.iter_rows() for cell in row
              if cell.value is not None or cell.has_style},
    "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
    "rowHeights": {str(row): dim.height for row, dim in sheet.row_dimensions.items() if dim.height is not None},
    "columnWidths": {letter: dim.width for letter, dim in sheet.column_dimensions.items() if dim.customWidth},
    "styleCount": len(book._cell_styles),
}))
