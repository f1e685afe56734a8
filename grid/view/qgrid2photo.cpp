// The display zoom and the page photo. PhotoX and PhotoY hold the photo's top-left corner in page twips at
// every zoom; the element on the page surface shows the photo at the zoom, so what is saved and printed is
// what is shown.
#include "grid/model/objectref.h"
#include "grid/model/pagebounds.h"
#include "grid/view/qgrid2.h"

#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/types.h"
#include "platform/ui/service.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// A factor in ordinary decimal notation, at most two decimals, no trailing zeros (2.02, 2.1, 2).
QString factorText(double factor)
{
    QString text = QString::number(factor, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

int toPixels(double displayTwips, vb::Single pixelsPerTwip)
{
    return int(vb::roundHalfEven(displayTwips * pixelsPerTwip));
}

// The photo's corner is a place on the page, as the table file keeps it (a NaN never is); any other is
// refused with a box.
bool isPhotoPlace(vb::Single value)
{
    if (bounds::isPagePlace(value))
        return true;
    ui::messageBox(u"照片位置超出范围，要求在 -34020 到 34020 缇(600毫米)之内！"_s, ui::Icon::Critical,
                   ui::Buttons::Ok, u"无效属性值"_s);
    return false;
}

} // namespace

void QGrid2::setZoomFactor(vb::Single value)
{
    // The layout, the centring and the move commits divide by the zoom: no factor of 0 or less is taken.
    if (!(value > 0)) {
        ui::messageBox(u"请输入正数！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
        return;
    }
    vb::Single zoom = value;
    if (!bounds::zoomFits(zoom, m_pageWidth, m_pageHeight)) {
        const double cut = bounds::largestZoom(m_pageWidth, m_pageHeight);
        ui::messageBox(u"当前页面尺寸情况的放大倍数不能超过 "_s + factorText(cut) + u" 倍！"_s, ui::Icon::Critical,
                       ui::Buttons::Ok, u"警告"_s);
        zoom = vb::Single(cut);
    }
    m_zoomFactor = zoom;
    placePhoto();
    Q_EMIT propertyChanged(u"ZoomFactor"_s);
    LayoutDirty = true;
    repaintIfPainting();
}

// ---- Photo ----

QSizeF QGrid2::photoSizeTwips() const
{
    return QSizeF(m_photoPicture.width(), m_photoPicture.height()) * gdi::screenTwipsPerPixel;
}

void QGrid2::placePhoto()
{
    const QSizeF size = photoSizeTwips();
    const double zoom = m_zoomFactor;
    imgPhoto->setGeometry(toPixels(m_photoX * zoom, PixelsPerTwipX), toPixels(m_photoY * zoom, PixelsPerTwipY),
                          toPixels(size.width() * zoom, PixelsPerTwipX), toPixels(size.height() * zoom, PixelsPerTwipY));
}

void QGrid2::setShowPhoto(bool value)
{
    m_showPhoto = value;
    imgPhoto->setVisible(value);
    Q_EMIT propertyChanged(u"ShowPhoto"_s);
}

void QGrid2::setPhotoX(vb::Single value)
{
    if (!isPhotoPlace(value))
        return;
    m_photoX = value;
    placePhoto();
    Q_EMIT propertyChanged(u"PhotoX"_s);
}

void QGrid2::setPhotoY(vb::Single value)
{
    if (!isPhotoPlace(value))
        return;
    m_photoY = value;
    placePhoto();
    Q_EMIT propertyChanged(u"PhotoY"_s);
}

void QGrid2::setPhotoPicture(const QImage &value)
{
    m_photoPicture = value;
    imgPhoto->setPixmap(QPixmap::fromImage(value));
    placePhoto();
    Q_EMIT propertyChanged(u"PhotoPicture"_s);
}

void QGrid2::AlignPhoto(vb::Long iBeginRow, vb::Long iBeginCol, vb::Long iEndRow, vb::Long iEndCol)
{
    // Rows and columns as the last layout pass left them: Top and Left in display twips, Height and Width
    // in page twips. Everything is taken to page twips first.
    const auto &firstRow = object(object(RowList).Item(iBeginRow));
    const auto &lastRow = object(object(RowList).Item(iEndRow));
    const auto &firstCol = object(object(ColList).Item(iBeginCol));
    const auto &lastCol = object(object(ColList).Item(iEndCol));
    if (m_zoomFactor == 0)
        throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    const vb::Single zoom = m_zoomFactor;
    const vb::Single top = firstRow.Top / zoom;
    const vb::Single height = lastRow.Top / zoom + lastRow.Height - top;
    const vb::Single left = firstCol.Left / zoom;
    const vb::Single width = lastCol.Left / zoom + lastCol.Width - left;
    const QSizeF photo = photoSizeTwips();
    const vb::Single h = vb::Single(photo.height());
    const vb::Single w = vb::Single(photo.width());
    const vb::Single photoTop = height > h ? top + (height - h) / 2 : top;
    const vb::Single photoLeft = width > w ? left + (width - w) / 2 : left;
    setPhotoX(photoLeft);
    setPhotoY(photoTop);
}

void QGrid2::PaintPhoto(gdi::DrawingContext &Target, vb::Single Factor)
{
    // Destination in the target's device pixels: page twips x Factor at the device's resolution.
    const double pixelsPerTwip = double(Target.dpi()) / gdi::twipsPerInch;
    const QSizeF size = photoSizeTwips();
    const double left = double(m_photoX) * Factor * pixelsPerTwip;
    const double top = double(m_photoY) * Factor * pixelsPerTwip;
    Target.PaintPicture(m_photoPicture, {vb::cLng(left), vb::cLng(top),
                                         vb::cLng(left + size.width() * Factor * pixelsPerTwip),
                                         vb::cLng(top + size.height() * Factor * pixelsPerTwip)});
}

} // namespace lattix
