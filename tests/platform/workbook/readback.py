"""Reads an xlsx workbook with openpyxl and prints what its first sheet holds as JSON, for the workbook tests."""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

try:
    import openpyxl
except ImportError:
    sys.exit("python3-openpyxl is missing: scripts/install-deps.sh installs it")


def rgb(color):
    if color is None or color.type != "rgb" or color.rgb is None:
        return None
    return color.rgb[-6:].upper()


MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def shown_texts(path):
    """The shared-string cells of the first sheet as a spreadsheet program shows them: the file format's _xHHHH_
    escapes decoded in one pass (openpyxl drops only the escaped underscores, so its values cannot tell)."""
    with zipfile.ZipFile(path) as package:
        strings = ["".join(t.text or "" for t in si.iter(MAIN + "t"))
                   for si in ElementTree.fromstring(package.read("xl/sharedStrings.xml")).iter(MAIN + "si")] \
            if "xl/sharedStrings.xml" in package.namelist() else []
        sheet = ElementTree.fromstring(package.read("xl/worksheets/sheet1.xml"))
    decode = lambda raw: re.sub(r"_x([0-9A-Fa-f]{4})_", lambda escape: chr(int(escape.group(1), 16)), raw)
    return {c.get("r"): decode(strings[int(c.find(MAIN + "v").text)])
            for c in sheet.iter(MAIN + "c") if c.get("t") == "s"}


def value(cell):
    return texts.get(cell.coordinate, cell.value) if cell.data_type == "s" else cell.value


def line(side):
    return {"style": side.style, "color": rgb(side.color)} if side is not None and side.style else None


def cell_json(cell):
    font, border = cell.font, cell.border
    return {
        "value": value(cell),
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
texts = shown_texts(sys.argv[1])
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
