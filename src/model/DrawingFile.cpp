// Writing the current drawing body and reading every version of it into a staging copy first.
#include "model/DrawingFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "model/CatalogueRecord.h"
#include "model/PieceList.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextFile.h"

namespace kizamo {
namespace {

const QString CurrentVersion = QStringLiteral("V10G");

enum class Version { V10G, V108, V105, Unversioned };

// What a read may change; the document takes it over only once the whole file has been read.
struct Staged {
    std::array<WoodPiece, MaxPieces + 1> Pieces;
    CatalogueTable Catalogue;
    int CatalogueCount = 0;
    std::array<SunpoLine, MaxSunpoLines + 1> Sunpo;
    int SunpoCount = 0;
    int PieceCount = 0;
};

QString faultText(RecordReader::Fault fault) {
    switch (fault) {
        case RecordReader::Fault::UnexpectedEnd:
            return QStringLiteral("ファイルが途中で終わっています");
        case RecordReader::Fault::NotANumber:
            return QStringLiteral("数値の項目に数値以外のものがあります");
        case RecordReader::Fault::OutOfRange:
            return QStringLiteral("数値が範囲を超えています");
        case RecordReader::Fault::BadText:
            return QStringLiteral("Shift_JIS の文字として読めない部分があります");
        case RecordReader::Fault::None:
            break;
    }
    return {};
}

// Every later step indexes the catalogue and the orientation tables with these two values, so a
// piece holding one outside them gets a value that is sure to be there, and the change is told.
void RepairPiece(int n, WoodPiece& piece, int materials, QStringList& repairs) {
    if (piece.Orientation < 1 || piece.Orientation > OrientationCount) {
        repairs << QStringLiteral("木材 %1 本目: 向き %2 を 1 にしました")
                       .arg(n)
                       .arg(piece.Orientation);
        piece.Orientation = 1;
    }
    if (piece.MaterialIndex < 0 || piece.MaterialIndex >= materials) {
        repairs << QStringLiteral("木材 %1 本目: 材料番号 %2 を 0 にしました")
                       .arg(n)
                       .arg(piece.MaterialIndex);
        piece.MaterialIndex = 0;
    }
}

// Fills `s` from the file; returns why the file is refused, or an empty string.
class DrawingParser {
public:
    DrawingParser(const QByteArray& bytes, Staged& s) : r_(bytes), s_(s) {}

    QString parse(Version version) {
        if (version != Version::Unversioned) r_.readString();
        s_.CatalogueCount = 0;
        if (version == Version::V10G || version == Version::V108) {
            if (!readCatalogue()) return reason_;
            s_.Sunpo = {};
            s_.SunpoCount = 0;
            if (version == Version::V10G && !readSunpo()) return reason_;
            r_.readString();  // "[data]"
            if (!check(QStringLiteral("[data] の行"))) return reason_;
        }
        readPieces(version != Version::Unversioned);
        return reason_;
    }

    int pieceCount() const { return pieces_; }
    const QStringList& repairs() const { return repairs_; }

private:
    bool check(const QString& where) {
        if (r_.ok()) return true;
        reason_ = where + QStringLiteral(": ") + faultText(r_.fault());
        return false;
    }
    bool refuse(const QString& reason) {
        reason_ = reason;
        return false;
    }

    // "[zairyo],N" or "[Sunposen],M": the header text is not compared, only the count is used.
    bool readCount(const QString& what, int max, int& count) {
        r_.readString();
        count = r_.readInt32();
        if (!check(what + QStringLiteral("の見出し"))) return false;
        if (count < 0 || count > max)
            return refuse(QStringLiteral("%1の数 %2 が正しくありません（0〜%3）")
                              .arg(what)
                              .arg(count)
                              .arg(max));
        return true;
    }

    bool readCatalogue() {
        int count = 0;
        if (!readCount(QStringLiteral("材料"), CatalogueSlots, count)) return false;
        for (int i = 0; i < count; ++i) {
            ZairyoRecord& entry = s_.Catalogue[static_cast<size_t>(i)];
            ReadCatalogueRecord(r_, entry);
            if (!check(QStringLiteral("材料 %1 件目").arg(i + 1))) return false;
        }
        s_.CatalogueCount = count;
        return true;
    }

    bool readSunpo() {
        int count = 0;
        if (!readCount(QStringLiteral("寸法線"), MaxSunpoLines, count)) return false;
        for (int n = 1; n <= count; ++n) {
            SunpoLine& line = s_.Sunpo[static_cast<size_t>(n)];
            line.LineKind = r_.readInt16();
            r_.readInt32();  // the slot number it was saved from; lines are read into 1..M
            line.View = r_.readInt16();
            line.LabelX = r_.readNumber();
            line.LabelY = r_.readNumber();
            line.AnchorX1 = r_.readNumber();
            line.AnchorX2 = r_.readNumber();
            line.AnchorY1 = r_.readNumber();
            line.AnchorY2 = r_.readNumber();
            line.Axis = r_.readString();
            line.Measure = r_.readNumber();
            line.LineX1 = r_.readNumber();
            line.LineX2 = r_.readNumber();
            line.LineY1 = r_.readNumber();
            line.LineY2 = r_.readNumber();
            if (!check(QStringLiteral("寸法線 %1 本目").arg(n))) return false;
        }
        s_.SunpoCount = count;
        return true;
    }

    void readPieces(bool withCorners) {
        while (!r_.atEnd()) {
            if (pieces_ == MaxPieces) {
                refuse(QStringLiteral("木材が %1 本を超えています").arg(MaxPieces));
                return;
            }
            const int n = ++pieces_;
            WoodPiece& piece = s_.Pieces[static_cast<size_t>(n)];
            piece.MaterialIndex = r_.readInt16();
            piece.Length = r_.readNumber();
            piece.Orientation = r_.readInt16();
            piece.Visible = r_.readBoolean();
            piece.PosX = r_.readNumber();
            piece.PosY = r_.readNumber();
            piece.PosZ = r_.readNumber();
            if (withCorners)
                for (double& cut : piece.CornerCut) cut = r_.readNumber();
            if (!check(QStringLiteral("木材 %1 本目").arg(n))) return;
            // When the file carries no catalogue the default one is put in afterwards, so only
            // the table bounds the index then.
            RepairPiece(n, piece, s_.CatalogueCount > 0 ? s_.CatalogueCount : CatalogueSlots,
                        repairs_);
            piece.Removed = false;
            piece.Selected = false;
        }
    }

    RecordReader r_;
    Staged& s_;
    int pieces_ = 0;
    QString reason_;
    QStringList repairs_;
};

// The version is the first item when it begins with "V"; a file without one starts with a piece.
QString detectVersion(const QByteArray& bytes, Version& version) {
    RecordReader peek(bytes);
    if (peek.atEnd()) return QStringLiteral("ファイルが空です");
    const QString first = peek.readString();
    if (!peek.ok()) return QStringLiteral("先頭の項目: ") + faultText(peek.fault());
    if (!first.startsWith(QLatin1Char('V')))
        version = Version::Unversioned;
    else if (first == CurrentVersion)
        version = Version::V10G;
    else if (first == QLatin1String("V108"))
        version = Version::V108;
    else if (first == QLatin1String("V105"))
        version = Version::V105;
    else
        return QStringLiteral("この版「%1」の図面には対応していません").arg(first.left(20));
    return {};
}

QString fileCalled(const QString& displayName) {
    return displayName.isEmpty() ? QStringLiteral("図面ファイル")
                                 : QStringLiteral("図面ファイル「%1」").arg(displayName);
}

DrawingReadResult refused(const QString& reason, const QString& displayName) {
    return {false,
            reason,
            fileCalled(displayName) + QStringLiteral("を読み込めませんでした。(%1)").arg(reason),
            {},
            {}};
}

// The index each catalogue entry has in the written catalogue, -1 for one left out: an entry
// named "******DEL" goes unless a piece still uses it, and the entries after it move up.
std::array<int, CatalogueSlots> writtenIndexes(const Document& doc, int catalogueCount) {
    std::array<bool, CatalogueSlots> used{};
    for (int n = 1; n <= PiecesInTable(doc); ++n) {
        const WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (!piece.Removed && piece.MaterialIndex >= 0 && piece.MaterialIndex < catalogueCount)
            used[static_cast<size_t>(piece.MaterialIndex)] = true;
    }
    std::array<int, CatalogueSlots> indexes;
    indexes.fill(-1);
    int next = 0;
    for (int i = 0; i < catalogueCount; ++i) {
        const bool deleted = doc.Catalogue[static_cast<size_t>(i)].Name == DeletedMaterialName;
        if (!deleted || used[static_cast<size_t>(i)]) indexes[static_cast<size_t>(i)] = next++;
    }
    return indexes;
}

}  // namespace

QByteArray WriteDrawingBody(const Document& doc) {
    RecordWriter w;
    w.string(CurrentVersion);
    w.endRecord();

    // The reader puts entries into the slots in file order, so indexes are written as the
    // written catalogue has them.
    const int catalogueCount = qBound(0, doc.CatalogueCount, CatalogueSlots);
    const std::array<int, CatalogueSlots> indexes = writtenIndexes(doc, catalogueCount);
    const auto kept = std::count_if(indexes.begin(), indexes.end(), [](int i) { return i >= 0; });
    w.plainLine(QStringLiteral("[zairyo],%1").arg(kept));
    for (int i = 0; i < catalogueCount; ++i) {
        const int index = indexes[static_cast<size_t>(i)];
        if (index >= 0) WriteCatalogueRecord(w, doc.Catalogue[static_cast<size_t>(i)], index);
    }

    const int sunpoCount = qBound(0, doc.SunpoCount, MaxSunpoLines);
    int lines = 0;
    for (int n = 1; n <= sunpoCount; ++n)
        if (doc.Sunpo[static_cast<size_t>(n)].Measure != 0) ++lines;
    w.plainLine(QStringLiteral("[Sunposen],%1").arg(lines));
    for (int n = 1; n <= sunpoCount; ++n) {
        const SunpoLine& line = doc.Sunpo[static_cast<size_t>(n)];
        if (line.Measure == 0) continue;
        w.integer(line.LineKind).integer(n).integer(line.View);
        w.number(line.LabelX).number(line.LabelY);
        w.number(line.AnchorX1).number(line.AnchorX2).number(line.AnchorY1).number(line.AnchorY2);
        w.string(line.Axis).number(line.Measure);
        w.number(line.LineX1).number(line.LineX2).number(line.LineY1).number(line.LineY2);
        w.endRecord();
    }

    w.plainLine(QStringLiteral("[data]"));
    const int pieceCount = qBound(0, doc.PieceCount, MaxPieces);
    for (int n = 1; n <= pieceCount; ++n) {
        const WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Removed) continue;
        const bool listed = piece.MaterialIndex >= 0 && piece.MaterialIndex < catalogueCount;
        w.integer(listed ? indexes[static_cast<size_t>(piece.MaterialIndex)] : piece.MaterialIndex);
        w.number(piece.Length).integer(piece.Orientation);
        w.boolean(piece.Visible).number(piece.PosX).number(piece.PosY).number(piece.PosZ);
        w.endStep();
        for (int k = 0; k < 8; ++k) {
            w.number(piece.CornerCut[static_cast<size_t>(k)]);
            w.endStep();
        }
        w.number(piece.CornerCut[8]);
        w.endRecord();
    }
    return w.bytes();
}

DrawingReadResult ReadDrawing(const QByteArray& bytes, Document& doc, const QString& displayName) {
    Version version = Version::Unversioned;
    if (const QString reason = detectVersion(bytes, version); !reason.isEmpty())
        return refused(reason, displayName);

    // About 200 kB: on the heap, and only the tables a read can change.
    auto staged = std::make_unique<Staged>();
    staged->Pieces = doc.Pieces;
    staged->Catalogue = doc.Catalogue;
    staged->Sunpo = doc.Sunpo;
    staged->SunpoCount = doc.SunpoCount;

    DrawingParser parser(bytes, *staged);
    if (const QString reason = parser.parse(version); !reason.isEmpty())
        return refused(reason, displayName);

    doc.Pieces = staged->Pieces;
    doc.Catalogue = staged->Catalogue;
    doc.CatalogueCount = staged->CatalogueCount;
    doc.Sunpo = staged->Sunpo;
    doc.SunpoCount = staged->SunpoCount;
    doc.PieceCount = parser.pieceCount();
    doc.CurrentPiece = 1;
    doc.Pieces[1].Selected = true;
    return {true, {}, {}, parser.repairs(), RepairMessage(parser.repairs(), displayName)};
}

QStringList RepairPieceReferences(Document& doc) {
    QStringList repairs;
    const int materials =
        doc.CatalogueCount > 0 ? qMin(doc.CatalogueCount, CatalogueSlots) : CatalogueSlots;
    for (int n = 1; n <= PiecesInTable(doc); ++n)
        RepairPiece(n, doc.Pieces[static_cast<size_t>(n)], materials, repairs);
    return repairs;
}

QString RepairMessage(const QStringList& repairs, const QString& displayName) {
    if (repairs.isEmpty()) return {};
    // Three hundred broken pieces must not make a message taller than the screen.
    constexpr int ShownLines = 10;
    QStringList lines = repairs.mid(0, ShownLines);
    if (repairs.size() > ShownLines)
        lines << QStringLiteral("ほか %1 件").arg(repairs.size() - ShownLines);
    return fileCalled(displayName) +
           QStringLiteral("の木材に正しくない値があったため、直して読み込みました。\n") +
           lines.join(QLatin1Char('\n'));
}

DrawingReadResult ReadDrawingFile(const QString& path, Document& doc) {
    const QString name = QFileInfo(path).fileName();
    const FileReadResult file = ReadWholeFile(path, DrawingFileLimit);
    switch (file.status) {
        case FileReadStatus::Ok:
            return ReadDrawing(file.bytes, doc, name);
        case FileReadStatus::Missing:
            return refused(QStringLiteral("ファイルが見つかりません"), name);
        case FileReadStatus::TooLarge:
            return refused(QStringLiteral("ファイルが大きすぎます"), name);
        case FileReadStatus::Failed:
            break;
    }
    return refused(QStringLiteral("ファイルを開けません"), name);
}

QStringList PieceListLines(const Document& doc) {
    QStringList lines;
    const int count = qBound(0, doc.PieceCount, MaxPieces);
    for (int n = 1; n <= count; ++n) lines << PieceListText(doc, n, LengthField::Padded);
    return lines;
}

QString PhotoFileName(const QString& title, int k) {
    return title + QStringLiteral("Img") + QString::number(k) + QStringLiteral(".BMP");
}

namespace {

QString FindPhotoNamed(const QString& folder, const QString& title, int k, QDir::Filters kinds) {
    if (folder.isEmpty()) return {};
    const QString wanted = PhotoFileName(title, k);
    // Photos copied from elsewhere often come as "…img0.bmp"; an exact match wins when both exist.
    QString match;
    QString matchName;
    QDirIterator it(folder, kinds | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name == wanted) return it.filePath();
        if (name.compare(wanted, Qt::CaseInsensitive) == 0 &&
            (match.isEmpty() || name < matchName)) {
            match = it.filePath();
            matchName = name;
        }
    }
    return match;
}

}  // namespace

QString FindPhotoFile(const QString& folder, const QString& title, int k) {
    return FindPhotoNamed(folder, title, k, QDir::Files);
}

QString FindPhotoEntry(const QString& folder, const QString& title, int k) {
    return FindPhotoNamed(folder, title, k, QDir::AllEntries | QDir::System);
}

QStringList UnreadablePhotoEntries(const QString& folder, const QString& title,
                                   const std::array<RgbaImage, 3>& read) {
    QStringList unreadable;
    for (int k = 0; k < 3; ++k) {
        const QString entry = FindPhotoEntry(folder, title, k);
        if (!entry.isEmpty() && read[size_t(k)].isNull()) unreadable << entry;
    }
    return unreadable;
}

QString UnreadablePhotosMessage(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names << QFileInfo(path).fileName();
    return QStringLiteral("写真のファイル「%1」を読めませんでした。その写真は表示されません。")
        .arg(names.join(QStringLiteral("」「")));
}

}  // namespace kizamo
