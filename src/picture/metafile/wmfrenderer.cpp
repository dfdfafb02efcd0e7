#include "wmfrenderer.h"

#include "picture/picturesizes.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace metafile {

namespace {

// Owns a libwmf session; destroying it frees everything libwmf allocated, the GD image too.
class WmfSession {
public:
    WmfSession() = default;
    WmfSession(const WmfSession &) = delete;
    WmfSession &operator=(const WmfSession &) = delete;
    ~WmfSession()
    {
        if (api)
            wmf_api_destroy(api);
    }
    wmfAPI *api = nullptr;
};

// GD true-colour pixels are 0x7F_RR_GG_BB with a 7-bit alpha where 0 is opaque and 127 clear.
QRgb fromGdPixel(unsigned int p)
{
    const int clear = int((p >> 24) & 0x7F);
    const int alpha = 255 - (clear * 255 + 63) / 127;
    return qRgba(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), alpha);
}

} // namespace

RenderOutcome renderWmf(QByteArray data, int longerSide)
{
    WmfSession session;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&session.api, flags, &options) != wmf_E_None)
        return {{}, QStringLiteral("The metafile reader cannot start")};

    auto *device = WMF_GD_GetData(session.api);
    device->type = wmf_gd_image;

    if (wmf_mem_open(session.api, reinterpret_cast<unsigned char *>(data.data()),
                     long(data.size())) != wmf_E_None)
        return {{}, QStringLiteral("The metafile cannot be read")};

    wmfD_Rect bbox{};
    if (wmf_scan(session.api, 0, &bbox) != wmf_E_None)
        return {{}, QStringLiteral("The metafile is damaged")};

    // The device maps the scanned extent of the drawing onto the image, so the image takes that
    // extent's aspect; the header's frame can differ from it and would stretch the drawing.
    const QSize size = picture::fitToLongerSide(
        QSizeF(double(bbox.BR.x) - bbox.TL.x, double(bbox.BR.y) - bbox.TL.y), longerSide);
    if (!size.isValid())
        return {{}, QStringLiteral("The metafile has no size")};

    device->bbox = bbox;
    device->width = unsigned(size.width());
    device->height = unsigned(size.height());
    if (wmf_play(session.api, 0, &bbox) != wmf_E_None)
        return {{}, QStringLiteral("The metafile is damaged")};

    const int *pixels = device->gd_image ? wmf_gd_image_pixels(device->gd_image) : nullptr;
    if (!pixels)
        return {{}, QStringLiteral("The metafile gave no picture")};

    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return {{}, QStringLiteral("Not enough memory for the picture")};
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int *row = pixels + qsizetype(y) * size.width();
        for (int x = 0; x < size.width(); ++x)
            line[x] = fromGdPixel(unsigned(row[x]));
    }
    return {image, {}};
}

} // namespace metafile
