/*
 * Draws an EMF in two stages: libemf2svg turns the bytes into SVG text, then QSvgRenderer paints
 * that text into a transparent image. Each stage's result is checked before the next uses it, and
 * a failed check returns a null image with a reason.
 */
#include "emfrenderer.h"

#include "picture/picturesizes.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <cstdlib>
#include <memory>

namespace metafile {

RenderOutcome renderEmf(QByteArray data, int longerSide)
{
    generatorOptions options{};
    options.nameSpace = const_cast<char *>(""); // plain <svg> elements, which Qt Svg expects
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = 0; // the metafile's own size; the drawing below scales it
    options.imgHeight = 0;

    char *svgText = nullptr;
    size_t svgLength = 0;
    const int converted = emf2svg(data.data(), size_t(data.size()), &svgText, &svgLength, &options);
    // Takes ownership before the check below, so the early returns free the text as well; free
    // accepts null.
    const std::unique_ptr<char, decltype(&std::free)> owner(svgText, &std::free);
    if (!converted || !svgText || svgLength == 0)
        return {{}, QStringLiteral("The metafile is damaged")};

    QSvgRenderer renderer(QByteArray(svgText, qsizetype(svgLength)));
    if (!renderer.isValid())
        return {{}, QStringLiteral("The metafile is damaged")};
    // A view box of 400 by 200 with a longerSide of 800 gives 800 by 400.
    const QSize size = picture::fitToLongerSide(renderer.viewBoxF().size(), longerSide);
    if (!size.isValid())
        return {{}, QStringLiteral("The metafile has no size")};

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {{}, QStringLiteral("Not enough memory for the picture")};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Ends painting before the image is copied into the result, while the painter is still in
    // scope.
    painter.end();
    return {image, {}};
}

} // namespace metafile
