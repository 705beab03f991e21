// DXF groups: header, line types, layers, the text style and the entities.
#include "canvas/DxfFile.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "model/Cp932Text.h"
#include "model/NumberFormat.h"

namespace kizamo {
namespace {

const CanvasLayer AllLayers[] = {CanvasLayer::Sheet, CanvasLayer::Outline, CanvasLayer::Dimension,
                                 CanvasLayer::Auxiliary};

// The AutoCAD colour index nearest to the few colours the drawings use; 7 (black on paper,
// white on a dark screen) for the rest.
int ColourIndex(CanvasColour c) {
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    const auto on = [](int v) { return v >= 128; };
    if (r == g && g == b) return 7;
    const int key = (on(r) ? 1 : 0) | (on(g) ? 2 : 0) | (on(b) ? 4 : 0);
    static const int index[8] = {7, 1, 3, 2,
                                 5, 6, 4, 7};  // red, green, yellow, blue, magenta, cyan
    return index[key];
}

// Text in the code page the header names: a character it lacks as \U+XXXX (only the basic plane
// has such a form; the rest become "?"), a control character as a blank, and every "%" as "%%%"
// once the text holds "%%", which would start a format code.
QByteArray DxfText(const QString& text) {
    QString plain;
    for (QChar c : text) plain += c.unicode() < 0x20 ? QChar(u' ') : c;
    if (plain.contains(QStringLiteral("%%"))) plain.replace(u'%', QStringLiteral("%%%"));
    QByteArray bytes;
    for (char32_t c : plain.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c < 0x80 || !FirstUnencodable(one))
            bytes += EncodeCp932(one);
        else if (c <= 0xFFFF)
            bytes +=
                QStringLiteral("\\U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().toLatin1();
        else
            bytes += '?';
    }
    return bytes;
}

class DxfWriter {
public:
    explicit DxfWriter(double pageHeight) : top_(pageHeight) {}

    void group(int code, const QByteArray& value) {
        out_ += QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + value + "\r\n";
    }
    void group(int code, const QString& value) { group(code, DxfText(value)); }
    void group(int code, const char* value) { group(code, QByteArray(value)); }
    void group(int code, int value) { group(code, QByteArray::number(value)); }
    void number(int code, double value) { group(code, CoordinateText(value).toLatin1()); }
    // A page point as x (code), y (code + 10), z (code + 20), y turned upwards.
    void point(int code, CanvasPoint p) {
        number(code, p.x);
        number(code + 10, top_ - p.y);
        number(code + 20, 0);
    }
    void line(const VectorShape& s, CanvasPoint a, CanvasPoint b) {
        group(0, "LINE");
        common(s);
        point(10, a);
        point(11, b);
    }
    void common(const VectorShape& s) {
        group(8, LayerName(s.layer));
        if (s.style == LineStyle::Dotted) group(6, "DOT");
        group(62, ColourIndex(s.colour));
    }
    QByteArray bytes() const { return out_; }

private:
    double top_;
    QByteArray out_;
};

void Header(DxfWriter& dxf, const VectorCanvas& page) {
    dxf.group(0, "SECTION");
    dxf.group(2, "HEADER");
    dxf.group(9, "$ACADVER");
    dxf.group(1, "AC1009");
    dxf.group(9, "$DWGCODEPAGE");
    dxf.group(3, "ANSI_932");
    dxf.group(9, "$INSUNITS");
    dxf.group(70, 4);  // millimetres
    dxf.group(9, "$MEASUREMENT");
    dxf.group(70, 1);  // metric
    for (const char* name : {"$EXTMIN", "$LIMMIN"}) {
        dxf.group(9, name);
        dxf.number(10, 0);
        dxf.number(20, 0);
    }
    for (const char* name : {"$EXTMAX", "$LIMMAX"}) {
        dxf.group(9, name);
        dxf.number(10, page.pageWidth());
        dxf.number(20, page.pageHeight());
    }
    dxf.group(0, "ENDSEC");
}

void Tables(DxfWriter& dxf, const VectorCanvas& page) {
    dxf.group(0, "SECTION");
    dxf.group(2, "TABLES");

    // Dots three paper points apart, as the auxiliary lines print.
    const double gap = page.dotWidth() * 25;
    dxf.group(0, "TABLE");
    dxf.group(2, "LTYPE");
    dxf.group(70, 2);
    dxf.group(0, "LTYPE");
    dxf.group(2, "CONTINUOUS");
    dxf.group(70, 0);
    dxf.group(3, "Solid line");
    dxf.group(72, 65);
    dxf.group(73, 0);
    dxf.number(40, 0);
    dxf.group(0, "LTYPE");
    dxf.group(2, "DOT");
    dxf.group(70, 0);
    dxf.group(3, "Dot . . . .");
    dxf.group(72, 65);
    dxf.group(73, 2);
    dxf.number(40, gap);
    dxf.number(49, 0);
    dxf.number(49, -gap);
    dxf.group(0, "ENDTAB");

    dxf.group(0, "TABLE");
    dxf.group(2, "LAYER");
    dxf.group(70, 5);
    const auto layer = [&](const QString& name, int colour, const char* linetype) {
        dxf.group(0, "LAYER");
        dxf.group(2, name);
        dxf.group(70, 0);
        dxf.group(62, colour);
        dxf.group(6, linetype);
    };
    layer(QStringLiteral("0"), 7, "CONTINUOUS");
    for (CanvasLayer l : AllLayers)
        layer(LayerName(l), l == CanvasLayer::Dimension ? 6 : 7,
              l == CanvasLayer::Auxiliary ? "DOT" : "CONTINUOUS");
    dxf.group(0, "ENDTAB");

    dxf.group(0, "TABLE");
    dxf.group(2, "STYLE");
    dxf.group(70, 1);
    dxf.group(0, "STYLE");
    dxf.group(2, "STANDARD");
    dxf.group(70, 0);
    dxf.number(40, 0);
    dxf.number(41, 1);
    dxf.number(50, 0);
    dxf.group(71, 0);
    dxf.number(42, 2.5);
    dxf.group(3, "ipagp.ttf");  // IPAPGothic, the face the page is drawn in
    dxf.group(4, "");
    dxf.group(0, "ENDTAB");
    dxf.group(0, "ENDSEC");
}

void Entity(DxfWriter& dxf, const VectorShape& s) {
    switch (s.kind) {
        case VectorShape::Kind::Line:
            dxf.line(s, s.points[0], s.points[1]);
            return;
        case VectorShape::Kind::Polyline:
            for (size_t i = 0; i + 1 < s.points.size(); ++i)
                dxf.line(s, s.points[i], s.points[i + 1]);
            if (s.closed && s.points.size() > 2) dxf.line(s, s.points.back(), s.points.front());
            return;
        case VectorShape::Kind::Rectangle: {
            const CanvasPoint a = s.points[0], c = s.points[1];
            const CanvasPoint b{c.x, a.y}, d{a.x, c.y};
            if (s.filled) {
                // A SOLID's third and fourth corners go crosswise.
                dxf.group(0, "SOLID");
                dxf.common(s);
                dxf.point(10, a);
                dxf.point(11, b);
                dxf.point(12, d);
                dxf.point(13, c);
                return;
            }
            dxf.line(s, a, b);
            dxf.line(s, b, c);
            dxf.line(s, c, d);
            dxf.line(s, d, a);
            return;
        }
        case VectorShape::Kind::Text: {
            const CanvasPoint top = s.points[0];
            dxf.group(0, "TEXT");
            dxf.common(s);
            dxf.point(10, {top.x, top.y + GothicAscent * s.fontSize});
            dxf.number(40, s.fontSize);
            dxf.group(1, s.text);
            dxf.group(7, "STANDARD");
            dxf.group(72, 0);
            dxf.point(11, top);
            dxf.group(73, 3);  // the alignment point is the top left
            return;
        }
        case VectorShape::Kind::Picture:
            return;
    }
}

}  // namespace

QByteArray DxfFile(const VectorCanvas& page) {
    DxfWriter dxf(page.pageHeight());
    Header(dxf, page);
    Tables(dxf, page);
    dxf.group(0, "SECTION");
    dxf.group(2, "ENTITIES");
    for (const VectorShape& s : page.shapes()) Entity(dxf, s);
    dxf.group(0, "ENDSEC");
    dxf.group(0, "EOF");
    return dxf.bytes();
}

}  // namespace kizamo
