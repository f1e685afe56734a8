#pragma once

// The preview and print commands of the standalone programs' grid windows, through the main program's preview
// window and print dialog (bid/preview) and platform/print.
namespace standaloneshell {

class frmChild;
class frmMain;
class GridWindow;

// "Preview": the grid preview of the page on show, one page, shown modally, opening on the fit view without
// scroll bars. The preview window has no print button here: the programs print from their own commands.
void PreviewPage(frmMain &main, GridWindow &window);
// "Print", "PrintDir": the print dialog (one sheet a copy), then the page on show Copies times in one job on
// the printer chosen there, at true size.
void PrintPage(frmMain &main, GridWindow &window);
// "PrintAll": the print dialog (the document's pages a copy), then Copies whole copies in one job, every page
// in tree order, each shown in the grid to be drawn; the page on show before is shown again after, also when
// printing failed. Nothing without pages.
void PrintAllPages(frmMain &main, frmChild &window);

} // namespace standaloneshell
