#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Picks at most `maxColours` colours that represent `image` well: median cut over the
// picture's colours, refined by a few rounds of k-means. Flat areas keep their exact colour.
QList<QRgb> representativePalette(const QImage &image, int maxColours = 256);

// The picture in Format_Indexed8 over `palette`, each pixel mapped to its nearest entry.
// The colour table is padded with black to exactly 256 entries.
QImage toIndexed8(const QImage &image, const QList<QRgb> &palette);
