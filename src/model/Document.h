// The state of the one open drawing: its pieces, its catalogue, its dimension lines and its values.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kizamo {

constexpr double Pi = 3.14159265358979;

constexpr int MaxPieces = 300;       // slots 1..300; slot 0 is the placement template
constexpr int CatalogueSlots = 51;   // entries 0..50
constexpr int MaxSunpoLines = 1000;  // slots 1..1000
constexpr int MaxUndoLevels = 20;

// Orientation says which stock dimension lies along which axis (see PieceExtents).
constexpr int OrientationCount = 6;

// One member of the work, an axis-aligned box whose minimum corner is (PosX, PosY, PosZ).
struct WoodPiece {
    double PosX = 0;
    double PosY = 0;
    double PosZ = 0;
    double TurnAngle = 0;   // no command turns a piece; kept for the undo comparison
    double SpareValue = 0;  // never set; compared by the undo test only
    double Length = 0;      // cut length in mm
    int Orientation = 0;    // 1..6
    int MaterialIndex = 0;  // index into the drawing's catalogue
    bool Visible = false;   // the check mark of the piece's line in the piece list
    bool Removed = false;
    bool Selected = false;
    int PartNumber = 0;                 // written by the parts numbering; also the colour-table row
    int SpareFlag = 0;                  // never set; compared by the undo test only
    std::array<double, 9> CornerCut{};  // [1..8]: cut-back of each box corner along the length
    int OverlapMark = 0;  // 0 normal, 1 same place and orientation as another, 2 zero length
    bool CurrentMark = false;
    bool operator==(const WoodPiece&) const = default;
};

// One material of a catalogue ("材料").
struct ZairyoRecord {
    double Width = 0;
    double Thickness = 0;
    double MaxLength = 0;  // stock length that can be bought
    double UnitPrice = 0;  // yen per stock length
    QString Name;          // DeletedMaterialName marks an entry the writers skip
    QString Code;          // the entry's number as read back from a file; not used for lookup
};

inline const QString DeletedMaterialName = QStringLiteral("******DEL");

using CatalogueTable = std::array<ZairyoRecord, CatalogueSlots>;

// The three views of the dimension drawing, numbered as a dimension line's View stores them.
enum class DimensionView { Front = 1, Top = 2, Side = 3 };

// One dimension line of the dimension drawing; Measure 0 marks a free slot.
struct SunpoLine {
    int LineKind = 0;
    double LineX1 = 0, LineY1 = 0, LineX2 = 0, LineY2 = 0;
    double AnchorX1 = 0, AnchorY1 = 0, AnchorX2 = 0, AnchorY2 = 0;
    double Measure = 0;
    double LabelX = 0, LabelY = 0;
    QString Axis;
    int View = 0;
};

// One part of the parts table: the pieces of one material cut to exactly the same length.
struct PartsTableEntry {
    WoodPiece Sample;  // a full copy of the part's first piece in output order
    int Quantity = 0;  // how many pieces the part has
};

enum class StartKind { NewDrawing = 1, OpenDrawing = 2 };

// Copies of the piece table taken before each change; level 0 is never written and stays zero,
// snapshots occupy levels 1..UndoDepth with the newest at UndoDepth.
struct UndoStore {
    std::array<std::array<WoodPiece, MaxPieces + 1>, MaxUndoLevels + 1> UndoLevels{};
    std::array<int, MaxUndoLevels + 1> UndoPieceCount{};
    std::array<int, MaxUndoLevels + 1> UndoCurrentPiece{};
    // The document's DesignShiftX and DesignShiftZ when the snapshot was taken.
    std::array<double, MaxUndoLevels + 1> UndoShiftX{};
    std::array<double, MaxUndoLevels + 1> UndoShiftZ{};
};

// A piece table as a step back found it, for stepping forward again.
struct RedoStep {
    std::vector<WoodPiece> Pieces;  // slots 1..PieceCount of the time
    int CurrentPiece = 0;
    double ShiftX = 0, ShiftZ = 0;  // the document's DesignShiftX and DesignShiftZ of the time
};

// The model of the main window; built afresh each time a drawing is started or opened.
struct Document {
    std::array<WoodPiece, MaxPieces + 1> Pieces{};
    int PieceCount = 0;
    int CurrentPiece = 0;  // 1..PieceCount whenever PieceCount > 0

    CatalogueTable Catalogue{};
    int CatalogueCount = 0;

    std::array<SunpoLine, MaxSunpoLines + 1> Sunpo{};
    int SunpoCount = 0;

    // Written by the parts numbering; entries 1..PartsCount, one per part number.
    std::array<PartsTableEntry, MaxPieces + 1> PartsTable{};
    int PartsCount = 0;

    QString FileName;        // inside the drawing folder, always ending in ".dtf"
    QString ChosenFileName;  // handed over by the start menu or the drawing chooser
    StartKind StartMode = StartKind::NewDrawing;
    std::array<bool, 3> PhotoTaken{};
    bool ListEventsEnabled = true;
    int UndoDepth = 0;
    UndoStore Undo;  // about 1 MB; the document lives on the heap
    // How far the arrow keys of the dimension-line mode have moved the whole design, lines
    // included, since the document was built; a step back takes the lines back with the pieces.
    double DesignShiftX = 0;
    double DesignShiftZ = 0;
    // What the step backs since the last snapshot took back, the newest last; the snapshots
    // themselves stay as they are.
    std::vector<RedoStep> Redo;

    // FileName without its ".dtf".
    QString Title() const { return FileName.left(qMax(0, FileName.size() - 4)); }
};

// The catalogue entry of a piece; every reader of a piece's sizes or name goes through this.
// The number of pieces, held to the table; loops over the pieces use it so that no count can
// ever walk past slot 300.
inline int PiecesInTable(const Document& doc) {
    return doc.PieceCount < 0 ? 0 : doc.PieceCount > MaxPieces ? MaxPieces : doc.PieceCount;
}

// Piece `piece` when it is one of 1..PieceCount, else nothing.
inline WoodPiece* PieceAt(Document& doc, int piece) {
    if (piece < 1 || piece > PiecesInTable(doc)) return nullptr;
    return &doc.Pieces[static_cast<size_t>(piece)];
}

// An index outside the table (only a damaged file can give one) reads as an empty material.
inline const ZairyoRecord& MaterialOf(const Document& doc, const WoodPiece& piece) {
    static const ZairyoRecord none;
    if (piece.MaterialIndex < 0 || piece.MaterialIndex >= CatalogueSlots) return none;
    return doc.Catalogue[static_cast<size_t>(piece.MaterialIndex)];
}

}  // namespace kizamo
