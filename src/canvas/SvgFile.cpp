// SVG elements for the recorded shapes, written with QXmlStreamWriter.
#include "canvas/SvgFile.h"

#include <QList>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/PngEncode.h"

namespace kizamo {
namespace {

const QString InkscapeNamespace = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

QString Colour(CanvasColour c) {
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// XML 1.0 cannot hold control characters or lone surrogates; a drawing's title might.
QString XmlSafe(const QString& text) {
    QString safe;
    for (char32_t c : text.toUcs4()) {
        if ((c < 0x20 && c != u'\t') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            continue;
        safe += QString::fromUcs4(&c, 1);
    }
    return safe;
}

const char* GroupId(CanvasLayer layer) {
    switch (layer) {
        case CanvasLayer::Outline:
            return "outline";
        case CanvasLayer::Dimension:
            return "dimension";
        case CanvasLayer::Auxiliary:
            return "auxiliary";
        case CanvasLayer::Sheet:
            break;
    }
    return "sheet";
}

void Stroke(QXmlStreamWriter& xml, const VectorShape& s) {
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), Colour(s.colour));
    xml.writeAttribute(QStringLiteral("stroke-width"), CoordinateText(s.penWidth));
    if (s.style == LineStyle::Dotted)
        xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                           CoordinateText(s.penWidth) + u',' + CoordinateText(2 * s.penWidth));
}

void Points(QXmlStreamWriter& xml, const std::vector<CanvasPoint>& points) {
    QStringList list;
    for (const CanvasPoint& p : points) list << CoordinateText(p.x) + u',' + CoordinateText(p.y);
    xml.writeAttribute(QStringLiteral("points"), list.join(u' '));
}

void Box(QXmlStreamWriter& xml, const VectorShape& s) {
    const CanvasPoint a = s.points[0], b = s.points[1];
    xml.writeAttribute(QStringLiteral("x"), CoordinateText(std::min(a.x, b.x)));
    xml.writeAttribute(QStringLiteral("y"), CoordinateText(std::min(a.y, b.y)));
    xml.writeAttribute(QStringLiteral("width"), CoordinateText(std::fabs(b.x - a.x)));
    xml.writeAttribute(QStringLiteral("height"), CoordinateText(std::fabs(b.y - a.y)));
}

void Shape(QXmlStreamWriter& xml, const VectorShape& s) {
    switch (s.kind) {
        case VectorShape::Kind::Line:
            xml.writeEmptyElement(QStringLiteral("line"));
            xml.writeAttribute(QStringLiteral("x1"), CoordinateText(s.points[0].x));
            xml.writeAttribute(QStringLiteral("y1"), CoordinateText(s.points[0].y));
            xml.writeAttribute(QStringLiteral("x2"), CoordinateText(s.points[1].x));
            xml.writeAttribute(QStringLiteral("y2"), CoordinateText(s.points[1].y));
            Stroke(xml, s);
            return;
        case VectorShape::Kind::Polyline:
            xml.writeEmptyElement(s.closed ? QStringLiteral("polygon")
                                           : QStringLiteral("polyline"));
            Points(xml, s.points);
            Stroke(xml, s);
            return;
        case VectorShape::Kind::Rectangle:
            xml.writeEmptyElement(QStringLiteral("rect"));
            Box(xml, s);
            if (s.filled) {
                xml.writeAttribute(QStringLiteral("fill"), Colour(s.colour));
                xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
            } else {
                Stroke(xml, s);
            }
            return;
        case VectorShape::Kind::Text:
            xml.writeStartElement(QStringLiteral("text"));
            xml.writeAttribute(QStringLiteral("x"), CoordinateText(s.points[0].x));
            xml.writeAttribute(QStringLiteral("y"),
                               CoordinateText(s.points[0].y + GothicAscent * s.fontSize));
            xml.writeAttribute(QStringLiteral("font-family"),
                               XmlSafe(s.fontFamily) + QStringLiteral(", sans-serif"));
            xml.writeAttribute(QStringLiteral("font-size"), CoordinateText(s.fontSize));
            xml.writeAttribute(QStringLiteral("fill"), Colour(s.colour));
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            xml.writeCharacters(XmlSafe(s.text));
            xml.writeEndElement();
            return;
        case VectorShape::Kind::Picture:
            xml.writeEmptyElement(QStringLiteral("image"));
            Box(xml, s);
            xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
            xml.writeAttribute(QStringLiteral("href"),
                               QStringLiteral("data:image/png;base64,") +
                                   QString::fromLatin1(EncodePng(s.image).toBase64()));
            return;
    }
}

}  // namespace

QByteArray SvgFile(const VectorCanvas& page, const QString& title) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(InkscapeNamespace, QStringLiteral("inkscape"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), CoordinateText(page.pageWidth()) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), CoordinateText(page.pageHeight()) + QStringLiteral("mm"));
    xml.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("0 0 %1 %2").arg(CoordinateText(page.pageWidth()), CoordinateText(page.pageHeight())));
    xml.writeTextElement(QStringLiteral("title"), XmlSafe(title));

    // The layers in drawing order, each once, so that a program with layers shows them as such;
    // a layer's shapes keep their order.
    std::vector<CanvasLayer> order;
    for (const VectorShape& s : page.shapes())
        if (std::find(order.begin(), order.end(), s.layer) == order.end()) order.push_back(s.layer);
    for (CanvasLayer layer : order) {
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("id"), QString::fromLatin1(GroupId(layer)));
        xml.writeAttribute(InkscapeNamespace, QStringLiteral("groupmode"), QStringLiteral("layer"));
        xml.writeAttribute(InkscapeNamespace, QStringLiteral("label"), LayerName(layer));
        for (const VectorShape& s : page.shapes())
            if (s.layer == layer) Shape(xml, s);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace kizamo
