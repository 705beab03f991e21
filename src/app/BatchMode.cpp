// Command-line modes: the version, a drawing's listing, its cutting plan as text or JSON, and its
// printed sheets (cutting plan, dimension drawing) as a PDF file. They use the windows' own plan,
// layout and print code.
#include "app/BatchMode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/BatchExports.h"
#include "app/BatchOffers.h"
#include "app/BatchOutput.h"
#include "app/ProceduralArt.h"
#include "app/ProductInfo.h"
#include "model/BmpCodec.h"
#include "model/DrawingFile.h"
#include "model/DrawingListing.h"
#include "model/PartsNumbering.h"
#include "model/Prompter.h"
#include "model/Settings.h"
#include "model/TextFile.h"
#include "model/WholeMillimetres.h"
#include "output/dimensions/DimensionPrint.h"
#include "output/plan/CuttingPlan.h"
#include "output/plan/CuttingPlanText.h"
#include "output/plan/PlanSettings.h"
#include "output/printing/PageOutput.h"
#include "output/sheets/AssemblyPrint.h"
#include "output/sheets/CuttingPlanPrint.h"
#include "output/sheets/SheetPhotos.h"
#include "scene3d/HeadlessPhoto.h"
#include "scene3d/Scene3D.h"

namespace kizamo {
namespace {

const QString NothingToPrint = QStringLiteral("印刷するものがありません。");
const QString PlanOptionsMisplaced = QStringLiteral(
    "--optimal, --cheapest, --kerf, --trim は --cutting-plan, --cut-list か --sheet cutting-plan と"
    "使います。");

// One option of the batch modes; `value` names its argument, empty for a flag.
struct BatchOption {
    const char* name;
    const char* value;
    const char* description;
};
const BatchOption Options[] = {
    {"version", "", "版を表示して終わる"},
    {"list", "PATH.dtf", "図面の材料と木材の一覧を表示して終わる"},
    {"cutting-plan", "PATH.dtf", "図面の材料取りを文字で表示して終わる"},
    {"json", "", "--cutting-plan の結果を JSON で表示する"},
    {"optimal", "", "材料取りで定尺材の本数を最少にする"},
    {"kerf", "MM", "材料取りで見込む刃厚 (mm, 0～20)"},
    {"trim", "MM", "材料取りで定尺材ごとに見込む端落とし (mm, 0～500)"},
    {"cheapest", "", "材料取りで定尺と残材を組み合わせ、材料代をいちばん安くする"},
    {"stock", "FILE", "--cheapest で使う定尺と残材 (既定はアプリケーションフォルダーの stock.sys)"},
    {"export-pdf", "OUT.pdf",
     "図面のシートを PDF ファイルに書き出して終わる (--sheet と図面を続ける)"},
    {"sheet", "KIND", "--export-pdf で書き出すシート: cutting-plan, assembly, dimensions"},
    {"page-size", "SIZE", "--export-pdf の用紙: A4 (既定), A3, A5, B4, B5, Letter, Legal"},
    {"orientation", "WAY", "--export-pdf の用紙の向き: portrait (縦, 既定), landscape (横)"},
    {"cut-list", "PATH.dtf", "図面の材料取りを部品ごとの CSV で書き出して終わる"},
    {"bars", "", "--cut-list で部品の代わりに定尺材ごとの CSV にする"},
    {"output", "OUT.csv", "--cut-list の書き出し先 (既定は標準出力)"},
    {"export-model", "OUT.glb",
     "立体図のモデルを書き出して終わる (.glb, .gltf, .obj, .stl; 図面を続ける)"},
    {"colours", "KIND", "--export-model の色: wood (木目, 既定), parts (部品の色)"},
    {"export-drawing", "OUT.svg",
     "寸法図を原寸 (mm) で書き出して終わる (.svg, .dxf; 図面を続ける)"},
    {"app-folder", "DIR", "設定ファイル・画像・バックアップを置くフォルダー"},
};

void Print(std::FILE* stream, const QString& text);

// The boxes of the 3D renderer without a window: their text goes to standard error.
class BatchPrompter : public Prompter {
public:
    Answer message(const QString& text, Buttons) override {
        Print(stderr, text + u'\n');
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
};

// The 3D textures of the program folder, or, when it lacks them, our own drawn into the scratch
// folder: the batch modes write nothing into the program folder.
QString TextureFolder(const QString& appFolder, const QString& scratchFolder) {
    if (QFileInfo::exists(QDir(appFolder).filePath(WoodTextureFile)) &&
        QFileInfo::exists(QDir(appFolder).filePath(NetTextureFile)))
        return appFolder;
    if (scratchFolder.isEmpty()) return appFolder;
    const QDir scratch(scratchFolder);
    WriteWholeFile(scratch.filePath(WoodTextureFile), EncodeBmp24(DrawWoodTexture()));
    WriteWholeFile(scratch.filePath(NetTextureFile), EncodeBmp24(DrawNetTexture()));
    return scratchFolder;
}

// What a printed sheet is made from: the drawing read from `drawingFolder`, the program's files.
struct SheetInput {
    Document& doc;
    const ColorTable& colours;
    QDateTime now;
    QString drawingFolder;
    QString appFolder;
    QString scratchFolder;  // for what is drawn on the way
    PlanOptions plan;       // the cutting plan's choices
    std::vector<StockOffer> offers;  // the further stock lengths of the cheapest plan
};

// A printed sheet of a drawing: numbers the parts, lays the sheet out and draws its pages.
struct SheetKind {
    const char* name;
    bool takesPlanOptions;  // --optimal, --kerf and --trim change it
    bool (*print)(const SheetInput& input, Canvas& page);
};

bool PrintCuttingPlanSheet(const SheetInput& input, Canvas& page) {
    SortAndNumberParts(input.doc);
    return PrintCuttingPlan(BuildCuttingPlan(input.doc, input.plan, input.offers),
                            MakeSheetHeader(input.doc, input.now), input.colours, page);
}

// Photos that are there but cannot be read are told about: the first is drawn afresh from the 3D
// view, as the automatic photo on save would have taken it; the others print as empty frames.
void WarnOfUnreadablePhotos(const SheetInput& input, const SheetPhotos& photos) {
    for (int k = 0; k < 3; ++k) {
        const QString entry = FindPhotoEntry(input.drawingFolder, input.doc.Title(), k);
        if (entry.isEmpty() || !photos.images[size_t(k)].isNull()) continue;
        Print(stderr, (k == 0 ? QStringLiteral("写真 %1 を読めないため、立体図から描き直します。\n")
                              : QStringLiteral("写真 %1 を読めないため、空の枠で印刷します。\n"))
                          .arg(QFileInfo(entry).fileName()));
    }
}

bool PrintAssemblySheetPages(const SheetInput& input, Canvas& page) {
    SortAndNumberParts(input.doc);
    // Photo 0 is drawn here when it cannot be had, and the others belong beside it.
    SheetPhotos photos = ReadSheetPhotos(input.drawingFolder, input.doc.Title());
    WarnOfUnreadablePhotos(input, photos);
    if (photos.images[0].isNull()) {
        BatchPrompter prompter;
        photos.images[0] =
            RenderPartColouredPhoto(input.doc, input.colours,
                                    TextureFolder(input.appFolder, input.scratchFolder), prompter);
        photos.shown = !photos.images[0].isNull();
    }
    return PrintAssemblySheet(input.doc, input.colours, MakeSheetHeader(input.doc, input.now),
                              photos, page);
}

// The dimension drawing as its print button prints it, with the drawing's own dimension lines.
bool PrintDimensionSheet(const SheetInput& input, Canvas& page) {
    return PrintDimensionDrawing(input.doc, page, input.now) == DimensionPrintResult::Printed;
}

const SheetKind SheetKinds[] = {
    {"cutting-plan", true, PrintCuttingPlanSheet},
    {"assembly", false, PrintAssemblySheetPages},
    {"dimensions", false, PrintDimensionSheet},
};

const struct {
    const char* name;
    QPageSize::PageSizeId id;
} PageSizes[] = {
    {"A3", QPageSize::A3},       {"A4", QPageSize::A4},    {"A5", QPageSize::A5},
    {"B4", QPageSize::JisB4},    {"B5", QPageSize::JisB5}, {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
};

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

struct CommandLine {
    QHash<QString, QString> values;  // option name → its value ("" for a flag)
    QStringList drawings;            // arguments that are not options
    QString error;

    bool has(const char* name) const { return values.contains(QString::fromLatin1(name)); }
    QString value(const char* name) const { return values.value(QString::fromLatin1(name)); }
};

CommandLine Parse(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.size() < 2 || !argument.startsWith(u'-')) {
            line.drawings << argument;
            continue;
        }
        // "--name value" or "--name=value".
        const QString name = argument.startsWith(QStringLiteral("--"))
                                 ? argument.mid(2).section(u'=', 0, 0)
                                 : QString();
        const auto option = std::find_if(std::begin(Options), std::end(Options),
                                         [&](const BatchOption& o) { return name == o.name; });
        if (option == std::end(Options) || (!*option->value && argument.contains(u'='))) {
            line.error = QStringLiteral("不明なオプションです: %1").arg(argument);
            return line;
        }
        QString value;
        if (argument.contains(u'=')) {
            value = argument.section(u'=', 1);
        } else if (*option->value) {
            if (i + 1 >= arguments.size()) {
                line.error =
                    QStringLiteral("%1 には %2 を続けてください。").arg(argument, option->value);
                return line;
            }
            value = arguments[++i];
        }
        line.values.insert(name, value);
    }
    return line;
}

const char* const Modes[] = {"version",  "list",         "cutting-plan",  "export-pdf",
                             "cut-list", "export-model", "export-drawing"};

// Without a mode the windows start, and they know only --app-folder and --help besides the
// drawing; any other option is answered here, because without a display the window system would
// end the program before the option could be reported.
bool NeedsBatchAnswer(const QStringList& arguments) {
    const QStringList windowOptions{"--app-folder", "--help", "--help-all", "-h", "-?"};
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--")) return false;
        if (!argument.startsWith(u'-')) continue;
        if (!windowOptions.contains(argument.section(u'=', 0, 0))) return true;
    }
    return false;
}

// --optimal, --kerf and --trim; nothing and a message when a value is no allowance in range.
std::optional<PlanOptions> PlanOptionsFrom(const CommandLine& line, QString& message) {
    PlanOptions options;
    options.fewestBars = line.has("optimal");
    options.cheapest = line.has("cheapest");
    const struct {
        const char* name;
        double limit;
        double PlanOptions::*field;
    } allowances[] = {{"kerf", MaxKerf, &PlanOptions::kerf}, {"trim", MaxTrim, &PlanOptions::trim}};
    for (const auto& a : allowances) {
        if (!line.has(a.name)) continue;
        // An empty box in the window means none; on the command line "--kerf=" is a slip.
        const QString text = line.value(a.name);
        const std::optional<double> value =
            text.trimmed().isEmpty() ? std::nullopt : ParseAllowance(text, a.limit);
        if (!value) {
            message = QStringLiteral("--%1 には 0～%2 の数 (mm) を指定してください: %3")
                          .arg(QLatin1String(a.name))
                          .arg(a.limit)
                          .arg(line.value(a.name));
            return std::nullopt;
        }
        options.*a.field = *value;
    }
    return options;
}

// The colour table and, for drawings that carry no catalogue, the default catalogue, from the
// application folder when it has them; nothing is written there.
struct ProgramFiles {
    ColorTable colours{};
    QString folder;
};

// A settings file that is there at all, a broken link too; a missing one would be written.
bool IsThere(const QString& path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

ProgramFiles ReadProgramFiles(const CommandLine& line, bool withColours) {
    ProgramFiles files;
    SetBuiltInColors(files.colours);
    files.folder = line.has("app-folder")
                       ? line.value("app-folder")
                       : QFileInfo(QCoreApplication::applicationFilePath()).path();
    if (withColours && IsThere(AppFilePath(files.folder, QStringLiteral("color.tbl"))) &&
        !ReadColorTable(files.folder, files.colours))
        Print(stderr, UnreadableColorTableMessage() + u'\n');
    return files;
}

// Reads the drawing the way the main window opens it; nothing and a message when it cannot.
std::unique_ptr<Document> ReadForBatch(const QString& path, const ProgramFiles& files,
                                       QString& message) {
    auto doc = std::make_unique<Document>();
    const DrawingReadResult result = ReadDrawingFile(path, *doc);
    if (!result.ok) {
        message = result.message;
        return nullptr;
    }
    doc->FileName = QFileInfo(path).fileName();
    if (doc->CatalogueCount == 0) {
        if (IsThere(AppFilePath(files.folder, QStringLiteral("Zairyo.dat"))) &&
            !LoadDefaultCatalogue(files.folder, doc->Catalogue, doc->CatalogueCount))
            Print(stderr, UnreadableDefaultCatalogueMessage() + u'\n');
        if (doc->CatalogueCount == 0) SetBuiltInCatalogue(doc->Catalogue, doc->CatalogueCount);
    }
    QStringList repairs = result.repairs;
    repairs += RepairPieceReferences(*doc);
    if (!repairs.isEmpty())
        Print(stderr, RepairMessage(repairs, QFileInfo(path).fileName()) + QLatin1Char('\n'));
    if (PiecesInTable(*doc) == 0) {
        message = NothingToPrint;
        return nullptr;
    }
    // The window's first redraw rounds the pieces to whole millimetres; the plans and sheets made
    // here are the ones the window would show.
    RoundPiecesToWholeMillimetres(*doc);
    return doc;
}

// The materials listed are those the window would show: a drawing without a catalogue gets the
// default one of the application folder.
int ListDrawing(const CommandLine& line, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const ProgramFiles files = ReadProgramFiles(line, false);
    const bool haveDefaults = IsThere(AppFilePath(files.folder, QStringLiteral("Zairyo.dat")));
    const ListingResult listing =
        ListDrawingFile(line.value("list"), haveDefaults ? files.folder : QString());
    Print(stderr, listing.err);
    Print(stdout, listing.out);
    return listing.exitCode;
}

int ShowCuttingPlan(const CommandLine& line, const PlanOptions& options, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString message;
    const ProgramFiles files = ReadProgramFiles(line, false);
    const auto doc = ReadForBatch(line.value("cutting-plan"), files, message);
    if (!doc) return Fail(message);
    const std::optional<std::vector<StockOffer>> offers = BatchOffers(line.values, files.folder, message);
    if (!offers) return Fail(message);
    SortAndNumberParts(*doc);
    const CuttingPlan plan = BuildCuttingPlan(*doc, options, *offers);
    if (line.has("json")) {
        const QByteArray json = CuttingPlanJson(plan, doc->Title());
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    } else {
        Print(stdout, CuttingPlanText(plan));
    }
    return Done;
}

// The PDF on standard output, for a pipe; a stream that cannot take it all is a failure.
int WriteToStandardOutput(const QByteArray& pdf) {
    errno = 0;
    const bool written =
        std::fwrite(pdf.constData(), 1, size_t(pdf.size()), stdout) == size_t(pdf.size()) &&
        std::fflush(stdout) == 0;
    if (written) return Done;
    return Fail(QStringLiteral("PDFを標準出力に書き込めませんでした (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO))));
}

int ExportPdf(const CommandLine& line, const PlanOptions& options, const QString& scratchFolder,
              int argc, char** argv) {
    const QString kindName = line.value("sheet");
    const auto kind = std::find_if(std::begin(SheetKinds), std::end(SheetKinds),
                                   [&](const SheetKind& k) { return kindName == k.name; });
    if (!line.has("sheet") || kind == std::end(SheetKinds)) {
        QStringList known;
        for (const SheetKind& k : SheetKinds) known << QString::fromLatin1(k.name);
        return Fail(QStringLiteral("--sheet にはシートの種類 (%1) を指定してください。")
                        .arg(known.join(QStringLiteral(", "))),
                    Usage);
    }
    if (!kind->takesPlanOptions && options != PlanOptions{})
        return Fail(PlanOptionsMisplaced, Usage);
    QPageSize paper(QPageSize::A4);
    if (line.has("page-size")) {
        const QString wanted = line.value("page-size");
        const auto size = std::find_if(std::begin(PageSizes), std::end(PageSizes), [&](auto& s) {
            return wanted.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0;
        });
        if (size == std::end(PageSizes))
            return Fail(QStringLiteral("用紙の大きさが分かりません: %1").arg(wanted), Usage);
        paper = QPageSize(size->id);
    }
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (line.has("orientation")) {
        const QString wanted = line.value("orientation");
        if (wanted.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
            orientation = QPageLayout::Landscape;
        else if (wanted.compare(QLatin1String("portrait"), Qt::CaseInsensitive) != 0)
            return Fail(QStringLiteral("用紙の向きは portrait か landscape です: %1").arg(wanted),
                        Usage);
    }
    if (line.drawings.size() != 1)
        return Fail(QStringLiteral("--export-pdf には図面ファイルを一つ続けてください。"), Usage);
    // A slip of the arguments must not write the PDF over a drawing, a photo or a settings file.
    const QString outputPath = line.value("export-pdf");
    const bool toStandardOutput = outputPath == StandardOutputName;
    const QFileInfo output(outputPath);
    const QFileInfo drawing(line.drawings.first());
    if (!toStandardOutput &&
        (output.suffix().compare(QStringLiteral("dtf"), Qt::CaseInsensitive) == 0 ||
         output.absoluteFilePath() == drawing.absoluteFilePath() ||
         (output.exists() && output.canonicalFilePath() == drawing.canonicalFilePath())))
        return Fail(QStringLiteral("図面ファイルに PDF を書き込むことはできません: %1")
                        .arg(QDir::toNativeSeparators(output.filePath())),
                    Usage);
    if (const PdfOutput check = CheckPdfOutput(outputPath); check != PdfOutput::Writable)
        return Fail(PdfOutputMessage(check, outputPath), Usage);

    // Fonts and the PDF writer need the GUI application; the platform is offscreen.
    QGuiApplication app(argc, argv);
    QString message;
    const ProgramFiles files = ReadProgramFiles(line, true);
    const auto doc = ReadForBatch(line.drawings.first(), files, message);
    if (!doc) return Fail(message);
    const std::optional<std::vector<StockOffer>> offers = BatchOffers(line.values, files.folder, message);
    if (!offers) return Fail(message);
    const QDateTime now = QDateTime::currentDateTime();
    const QString drawingFolder = QFileInfo(line.drawings.first()).absolutePath();
    const PageDrawing draw = [&](Canvas& page) {
        return kind->print(
            {*doc, files.colours, now, drawingFolder, files.folder, scratchFolder, options, *offers},
            page);
    };
    const QPageLayout layout(paper, orientation, QMarginsF());
    if (toStandardOutput) {
        const std::optional<QByteArray> pdf = RenderPdf(layout, draw);
        if (!pdf) return Fail(PdfNotMadeMessage());
        return WriteToStandardOutput(*pdf);
    }
    const PdfWriteResult written = WritePdfFile(outputPath, layout, draw);
    if (!written.ok) return Fail(written.message);
    return Done;
}

}  // namespace

std::optional<int> RunBatchMode(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The help is text for the terminal: it needs no window system either.
    const QStringList helpOptions{"--help", "--help-all", "-h", "-?"};
    if (std::any_of(arguments.begin(), arguments.end(),
                    [&](const QString& a) { return helpOptions.contains(a); })) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        Print(stdout, parser.helpText());
        return Done;
    }
    if (!NeedsBatchAnswer(arguments)) return std::nullopt;

    // No display is needed, nor touched: every batch mode runs on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; a plain root shell or a CI job names none, and Qt would
    // say so on standard error in the middle of the answer. Our scratch folder serves, the same
    // one every run, so that a run that is killed leaves no folder behind.
    const ScratchFolder scratch;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && scratch.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));

    const CommandLine line = Parse(arguments);
    if (!line.error.isEmpty()) return Fail(line.error, Usage);
    const int modeCount = int(std::count_if(std::begin(Modes), std::end(Modes),
                                            [&](const char* mode) { return line.has(mode); }));
    if (line.has("version")) {
        Print(stdout, ProductTitle() + u' ' + VersionText() + u'\n');
        return Done;
    }
    if (modeCount > 1)
        return Fail(QStringLiteral("--list, --cutting-plan, --export-pdf, --cut-list, "
                                   "--export-model, --export-drawing は一つだけ指定してください。"),
                    Usage);
    if (line.has("json") && !line.has("cutting-plan"))
        return Fail(QStringLiteral("--json は --cutting-plan と使います。"), Usage);
    if ((line.has("sheet") || line.has("page-size") || line.has("orientation")) &&
        !line.has("export-pdf"))
        return Fail(
            QStringLiteral("--sheet, --page-size, --orientation は --export-pdf と使います。"),
            Usage);
    const bool planOptions = line.has("optimal") || line.has("kerf") || line.has("trim") ||
                             line.has("cheapest") || line.has("stock");
    if (line.has("stock") && !line.has("cheapest"))
        return Fail(QStringLiteral("--stock は --cheapest と使います。"), Usage);
    if (planOptions && !line.has("cutting-plan") && !line.has("export-pdf") &&
        !line.has("cut-list"))
        return Fail(PlanOptionsMisplaced, Usage);
    QString message;
    const std::optional<PlanOptions> options = PlanOptionsFrom(line, message);
    if (!options) return Fail(message, Usage);
    if (const std::optional<int> status = RunExportModes(
            line.values, line.drawings, *options, argc, argv, [&](const QString& path) {
                const ProgramFiles files = ReadProgramFiles(line, line.has("export-model"));
                BatchDrawing drawing{nullptr, files.colours, files.folder, {}};
                drawing.doc = ReadForBatch(path, files, drawing.message);
                return drawing;
            }))
        return *status;
    if (line.has("list")) return ListDrawing(line, argc, argv);
    if (!line.has("export-pdf") && !line.drawings.isEmpty())
        return Fail(QStringLiteral("余分な引数があります: %1").arg(line.drawings.join(u' ')),
                    Usage);
    if (line.has("cutting-plan")) return ShowCuttingPlan(line, *options, argc, argv);
    if (!line.has("export-pdf"))
        return Fail(
            QStringLiteral("--list, --cutting-plan, --export-pdf, --cut-list, --export-model, "
                           "--export-drawing のどれかを指定してください。"),
            Usage);
    return ExportPdf(line, *options, scratch.path(), argc, argv);
}

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("木工家具の設計"));
    parser.addHelpOption();
    for (const BatchOption& option : Options)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                            QString::fromUtf8(option.description),
                                            QString::fromLatin1(option.value)));
    parser.addPositionalArgument(QStringLiteral("drawing"), QStringLiteral("開く図面 (.dtf)"),
                                 QStringLiteral("[PATH.dtf]"));
}

}  // namespace kizamo
