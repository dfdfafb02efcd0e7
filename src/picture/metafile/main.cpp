// pellmark-metafile: draws one WMF or EMF file and writes it to standard output as PNG.
//
// The program runs this as a child process because the metafile libraries are C parsers of
// files from anywhere, and one metafile can ask for seconds and hundreds of megabytes: a fault
// here ends this process only. It caps its own memory and CPU time; the program enforces the
// wall-clock limit and kills it when that runs out. The protocol is in metafileprotocol.h.

#include "emfrenderer.h"
#include "wmfrenderer.h"

#include "picture/metafilekind.h"
#include "picture/metafileprotocol.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <new>
#include <optional>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

namespace protocol = picture::metafileprotocol;

constexpr rlim_t kAddressSpaceBytes = rlim_t(1) << 30; // 1 GiB, Qt's own mappings included
constexpr rlim_t kCpuSeconds = 10; // a backstop only: the program kills us after about 5 s
constexpr int kMaxLongerSide = 8192;

void limitResources()
{
    // Go down with the program rather than linger if it dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit memory{kAddressSpaceBytes, kAddressSpaceBytes};
    setrlimit(RLIMIT_AS, &memory);
    const rlimit cpu{kCpuSeconds, kCpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    // A crash on a damaged file is an expected outcome, not worth a core dump.
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
}

bool writeAll(const QByteArray &bytes)
{
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return std::fflush(stdout) == 0 && written;
}

int fail(const QString &reason)
{
    writeAll(reason.toUtf8() + '\n');
    return protocol::kExitFailed;
}

int run(const char *path, int longerSide)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The file cannot be read"));
    QByteArray data = file.readAll();
    file.close();

    const auto kind = picture::metafileKind(data);
    if (kind == picture::MetafileKind::NotMetafile)
        return fail(QStringLiteral("This is not a metafile"));

    // Only EMF text goes through Qt's font machinery, which needs an application object;
    // it is always the offscreen platform, as this process never shows anything.
    int appArgc = 1;
    char appName[] = "pellmark-metafile";
    char *appArgv[] = {appName, nullptr};
    std::optional<QGuiApplication> app;
    if (kind == picture::MetafileKind::Emf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(appArgc, appArgv);
    }

    const metafile::RenderOutcome outcome = kind == picture::MetafileKind::Wmf
                                                ? metafile::renderWmf(std::move(data), longerSide)
                                                : metafile::renderEmf(std::move(data), longerSide);
    if (!outcome.reason.isEmpty())
        return fail(outcome.reason);

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    writer.setQuality(80); // light zlib compression: the PNG only crosses a pipe
    if (!writer.write(outcome.image))
        return fail(QStringLiteral("The picture cannot be passed on"));
    return writeAll(png.data()) ? protocol::kExitRendered : protocol::kExitFailed;
}

} // namespace

int main(int argc, char **argv)
{
    limitResources();
    bool ok = false;
    const int longerSide = argc == 3 ? QByteArray(argv[2]).toInt(&ok) : 0;
    if (!ok || longerSide < 1 || longerSide > kMaxLongerSide) {
        std::fprintf(stderr, "usage: %s FILE LONGER_SIDE\n", protocol::kHelperName);
        return protocol::kExitUsage;
    }
    try {
        return run(argv[1], longerSide);
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("The metafile needs too much memory"));
    }
}
