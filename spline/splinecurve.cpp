#include "spline/cspline.h"

#include "spline/module1.h"

#include "platform/vb/error.h"

#include <cmath>
#include <limits>
#include <vector>

namespace flexara {

namespace {

// The point loops count in 16 bits: 32,767 points at most.
constexpr qsizetype maxSplinePoints = 32767;

void checkPointCount(const SingleArray &X)
{
    if (X.size() > maxSplinePoints) raiseError(vb::ErrorNumber::Overflow);
}

float checked(float value)
{
    if (!std::isfinite(value)) raiseError(vb::ErrorNumber::Overflow);
    return value;
}

// Refuses a step that would never carry the chord-length parameter past a span: not above 0, not a
// number, or at most half a unit in the last place of the span's length, where adding it to the parameter
// no longer changes it. Also refuses a sample count beyond the 32-bit range. Nothing is sampled before.
void checkStep(const std::vector<float> &h, float step)
{
    if (!(step > 0)) raiseError(vb::ErrorNumber::InvalidCall);
    double count = 0;
    for (std::size_t i = 1; i < h.size(); ++i) {
        const float unitInLastPlace = std::nextafter(h[i], std::numeric_limits<float>::infinity()) - h[i];
        if (!(step > unitInLastPlace / 2)) raiseError(vb::ErrorNumber::InvalidCall);
        count += std::floor(double(h[i]) / step) + 2;
    }
    if (count > std::numeric_limits<qint32>::max()) raiseError(vb::ErrorNumber::Overflow);
}

} // namespace

void cSpline::SolveSpline(const SingleArray &X, const SingleArray &Y, float iPrecision, SingleArray &sampleX,
                          SingleArray &sampleY)
{
    const std::size_t n = std::size_t(X.size() - 1);
    std::vector<float> h(n + 1), a(n + 1), b(n + 1), c(n + 1), rx(n + 1), ry(n + 1);
    std::vector<float> px(n + 1), py(n + 1), mx(n + 1), my(n + 1);

    // Chord lengths; two equal points still get a span, of a length that divides safely.
    for (std::size_t i = 1; i <= n; ++i) {
        h[i] = Hypot(X[i] - X[i - 1], Y[i] - Y[i - 1]);
        if (h[i] == 0) h[i] = 1E-9f;
    }
    checkStep(h, iPrecision);

    // Tangents: the second derivative runs on through every interior point; zero tangent at both ends.
    for (std::size_t i = 1; i < n; ++i) {
        a[i] = h[i + 1];
        b[i] = checked(2 * (h[i] + h[i + 1]));
        c[i] = h[i];
        rx[i] = checked(3 * ((X[i + 1] - X[i]) * h[i] / h[i + 1] + (X[i] - X[i - 1]) * h[i + 1] / h[i]));
        ry[i] = checked(3 * ((Y[i + 1] - Y[i]) * h[i] / h[i + 1] + (Y[i] - Y[i - 1]) * h[i + 1] / h[i]));
    }
    b[0] = 1;
    c[0] = 0;
    b[n] = 1;
    a[n] = 0;

    c[0] = c[0] / b[0];
    for (std::size_t i = 1; i < n; ++i) {
        b[i] = checked(b[i] - c[i - 1] * a[i]);
        c[i] = checked(c[i] / b[i]);
    }
    b[n] = checked(b[n] - c[n - 1] * a[n]);
    px[0] = rx[0] / b[0];
    py[0] = ry[0] / b[0];
    for (std::size_t i = 1; i <= n; ++i) {
        px[i] = checked((rx[i] - a[i] * px[i - 1]) / b[i]);
        py[i] = checked((ry[i] - a[i] * py[i - 1]) / b[i]);
    }
    mx[n] = px[n];
    my[n] = py[n];
    for (std::size_t i = n; i-- > 0;) {
        mx[i] = checked(px[i] - c[i] * mx[i + 1]);
        my[i] = checked(py[i] - c[i] * my[i + 1]);
    }

    // Each span sampled from its start every step while the parameter stays within it, then its exact end.
    SingleArray xs;
    SingleArray ys;
    for (std::size_t i = 0; i < n; ++i) {
        const float H = h[i + 1];
        const float c2x = checked((3 * (X[i + 1] - X[i]) / H - 2 * mx[i] - mx[i + 1]) / H);
        const float c3x = checked((2 * (X[i] - X[i + 1]) / H + mx[i] + mx[i + 1]) / H / H);
        const float c2y = checked((3 * (Y[i + 1] - Y[i]) / H - 2 * my[i] - my[i + 1]) / H);
        const float c3y = checked((2 * (Y[i] - Y[i + 1]) / H + my[i] + my[i + 1]) / H / H);
        for (float t = 0; t <= H; t += iPrecision) {
            xs.append(checked(((c3x * t + c2x) * t + mx[i]) * t + X[i]));
            ys.append(checked(((c3y * t + c2y) * t + my[i]) * t + Y[i]));
        }
        xs.append(X[i + 1]);
        ys.append(Y[i + 1]);
    }
    sampleX = std::move(xs);
    sampleY = std::move(ys);
}

void cSpline::DrawSpline(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                         LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float iPrecision) const
{
    checkPointCount(PX);
    if (!isLine(PX, PY)) return;
    SingleArray sampleX;
    SingleArray sampleY;
    SolveSpline(PX, PY, iPrecision, sampleX, sampleY);
    gdi::SelectedPen pen(hdc, makePen(nStyle, nWidth, crColor));
    drawPolyline(hdc, sampleX, sampleY);
}

bool cSpline::FormSpLine(const SingleArray &SourceX, const SingleArray &SourceY, SingleArray &DesX,
                         SingleArray &DesY, float iPrecision) const
{
    checkPointCount(SourceX);
    if (!isLine(SourceX, SourceY)) return false;
    SingleArray sampleX;
    SingleArray sampleY;
    SolveSpline(SourceX, SourceY, iPrecision, sampleX, sampleY);
    DesX = std::move(sampleX);
    DesY = std::move(sampleY);
    return true;
}

} // namespace flexara
