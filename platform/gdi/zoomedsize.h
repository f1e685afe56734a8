#pragma once

namespace gdi {

// The size a font of the points takes on the screen at a zoom: at zoom 1 realised as any size; at any other zoom
// the pixel height it has at zoom 1 times the zoom, rounded down. A zoomed text so keeps the proportions it has at
// zoom 1, never drawn larger than the zoom makes it, while its box shrinks or grows with the zoom exactly: a label
// that fits at zoom 1 fits at every zoom. (10 points are 13 pixels at zoom 1; 9 points, 10 at zoom 0.9, would be
// 12 where 11.7 are due, and "年  龄", whose ink just keeps inside its box at zoom 1, would pass it.)
double zoomedPointSize(double points, double zoom);

} // namespace gdi
