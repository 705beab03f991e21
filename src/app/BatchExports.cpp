// Cut lists, 3D models and dimension drawings written from the command line, each through the
// window's own plan, mesh and print code and the atomic writer.
#include "app/BatchExports.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/BatchOffers.h"
#include "app/BatchOutput.h"
#include "app/ProceduralArt.h"
#include "model/BmpCodec.h"
#include "model/ExportTarget.h"
#include "model/PartsNumbering.h"
#include "model/Prompter.h"
#include "output/dimensions/DimensionExport.h"
#include "output/plan/CutListCsv.h"
#include "scene3d/ModelFiles.h"
#include "scene3d/Scene3D.h"

namespace kizamo {
namespace {

struct Options {
    const QHash<QString, QString>& values;
    bool has(const char* name) const { return values.contains(QString::fromLatin1(name)); }
    QString value(const char* name) const { return values.value(QString::fromLatin1(name)); }
};

void Print(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The renderer's boxes go to standard error.
class ErrorStreamPrompter : public Prompter {
public:
    Answer message(const QString& text, Buttons) override {
        Print(stderr, (text + u'\n').toUtf8());
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
};

// Writes the file once it is complete; a message when it could not.
std::optional<QString> Write(const QString& path, const QByteArray& bytes) {
    const QString failure = WriteExportFile(path, bytes);
    if (failure.isEmpty()) return std::nullopt;
    return failure;
}

int CutList(const Options& line, const PlanOptions& plan, const QStringList& drawings, int argc,
            char** argv, const BatchDrawingReader& read) {
    if (!drawings.isEmpty())
        return Fail(QStringLiteral("余分な引数があります: %1").arg(drawings.join(u' ')), Usage);
    const QString drawing = line.value("cut-list");
    const QString output = line.value("output");
    if (line.has("output"))
        if (const QString problem = ExportTargetProblem(output, drawing, {QStringLiteral("csv")});
            !problem.isEmpty())
            return Fail(problem, Usage);
    QCoreApplication app(argc, argv);
    const BatchDrawing input = read(drawing);
    if (!input.doc) return Fail(input.message);
    SortAndNumberParts(*input.doc);
    QString message;
    const std::optional<std::vector<StockOffer>> offers =
        BatchOffers(line.values, input.appFolder, message);
    if (!offers) return Fail(message);
    const CuttingPlan cuttingPlan = BuildCuttingPlan(*input.doc, plan, *offers);
    const QByteArray csv =
        line.has("bars") ? BarListCsv(cuttingPlan) : CutListCsv(cuttingPlan, *input.doc);
    if (!line.has("output")) {
        Print(stdout, csv);
        return Done;
    }
    if (const auto failure = Write(output, csv)) return Fail(*failure);
    return Done;
}

// The texture the 3D view would load, or our own when the program folder has none.
RgbaImage WoodTextureOf(const QString& appFolder) {
    const BmpResult file = ReadBmpFile(QDir(appFolder).filePath(WoodTextureFile));
    return file.ok() ? file.image : DrawWoodTexture();
}

int ExportModel(const Options& line, const QStringList& drawings, int argc, char** argv,
                const BatchDrawingReader& read) {
    if (drawings.size() != 1)
        return Fail(QStringLiteral("--export-model には図面ファイルを一つ続けてください。"), Usage);
    ModelColours colours = ModelColours::Wood;
    if (line.has("colours")) {
        const QString wanted = line.value("colours");
        if (wanted == u"parts")
            colours = ModelColours::Parts;
        else if (wanted != u"wood")
            return Fail(
                QStringLiteral("--colours には wood か parts を指定してください: %1").arg(wanted),
                Usage);
    }
    const QString output = line.value("export-model");
    if (const QString problem = ExportTargetProblem(output, drawings[0], ModelFileSuffixes());
        !problem.isEmpty())
        return Fail(problem, Usage);

    QCoreApplication app(argc, argv);
    const BatchDrawing input = read(drawings[0]);
    if (!input.doc) return Fail(input.message);
    ErrorStreamPrompter prompter;
    const RgbaImage texture =
        colours == ModelColours::Wood ? WoodTextureOf(input.appFolder) : RgbaImage();
    const std::optional<ExportedModel> model =
        BuildExportedModel(*input.doc, input.colours, colours, texture, prompter);
    if (!model) return Fail(QStringLiteral("Direct3Dは使えません。"));
    if (const QString failure = WriteModelFiles(*model, output, drawings[0]); !failure.isEmpty())
        return Fail(failure);
    return Done;
}

int ExportDrawing(const Options& line, const QStringList& drawings, int argc, char** argv,
                  const BatchDrawingReader& read) {
    if (drawings.size() != 1)
        return Fail(QStringLiteral("--export-drawing には図面ファイルを一つ続けてください。"),
                    Usage);
    const QString output = line.value("export-drawing");
    if (const QString problem = ExportTargetProblem(output, drawings[0], DrawingFileSuffixes());
        !problem.isEmpty())
        return Fail(problem, Usage);
    QCoreApplication app(argc, argv);
    const BatchDrawing input = read(drawings[0]);
    if (!input.doc) return Fail(input.message);
    const QByteArray bytes = DimensionDrawingFile(*input.doc, *DrawingFileKindOf(output),
                                                  QDateTime::currentDateTime(), true);
    if (const auto failure = Write(output, bytes)) return Fail(*failure);
    return Done;
}

}  // namespace

std::optional<int> RunExportModes(const QHash<QString, QString>& values,
                                  const QStringList& drawings, const PlanOptions& plan, int argc,
                                  char** argv, const BatchDrawingReader& read) {
    const Options line{values};
    if ((line.has("bars") || line.has("output")) && !line.has("cut-list"))
        return Fail(QStringLiteral("--bars と --output は --cut-list と使います。"), Usage);
    if (line.has("colours") && !line.has("export-model"))
        return Fail(QStringLiteral("--colours は --export-model と使います。"), Usage);
    if (line.has("cut-list")) return CutList(line, plan, drawings, argc, argv, read);
    if (line.has("export-model")) return ExportModel(line, drawings, argc, argv, read);
    if (line.has("export-drawing")) return ExportDrawing(line, drawings, argc, argv, read);
    return std::nullopt;
}

}  // namespace kizamo
