// The drawing file (".dtf"): the body we write, the reader of every version, and the photo names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "model/Document.h"
#include "model/RgbaImage.h"

namespace kizamo {

// A real drawing is a few tens of kilobytes; anything this large is refused before it is read.
constexpr qint64 DrawingFileLimit = 16 << 20;
// A photo is a bitmap of the 3D view, a few megabytes at most.
constexpr qint64 PhotoFileLimit = 64 << 20;

// The current file body: version "V10G", the catalogue without "******DEL" entries that no piece
// uses (the indexes of the entries and pieces after them move up to match), the dimension lines
// whose Measure is not 0, "[data]" and every piece not Removed. CP932, CR LF.
QByteArray WriteDrawingBody(const Document& doc);

struct DrawingReadResult {
    bool ok = false;
    QString reason;   // why the file was refused, in Japanese; empty on success
    QString message;  // the whole sentence to show the user; empty on success
    // Pieces read with an orientation outside 1..6 or a material outside the catalogue get
    // orientation 1 or material 0; one line per change, and the one message that lists them
    // (empty when nothing was changed).
    QStringList repairs;
    QString repairMessage;
};

// Reads a drawing of any version ("V10G", "V108", "V105" or unversioned seven-item records) into
// `doc`: the catalogue (CatalogueCount stays 0 for files that carry none), the dimension lines of
// "V10G", the pieces, PieceCount, CurrentPiece = 1 and piece 1 selected. Piece fields the file
// does not carry keep what their slot held; pieces with values no table has are repaired (see
// DrawingReadResult). A file that cannot be read leaves `doc` exactly as it was. `displayName`
// names the file in the messages.
DrawingReadResult ReadDrawing(const QByteArray& bytes, Document& doc,
                              const QString& displayName = {});

// Reads the file at `path` (missing, unreadable and oversized files give a message too).
DrawingReadResult ReadDrawingFile(const QString& path, Document& doc);

// Repairs pieces 1..PieceCount as the reader does, against the catalogue the drawing has now: to
// be run once the default catalogue has been put into a drawing whose file carried none.
QStringList RepairPieceReferences(Document& doc);
// "図面ファイル「name」の木材に正しくない値があったため、直して読み込みました。" and the first
// ten repairs, one a line; empty when there are none.
QString RepairMessage(const QStringList& repairs, const QString& displayName = {});

// The piece list as it stands after a drawing has been read: one padded line per piece.
QStringList PieceListLines(const Document& doc);

// The name a photo is written under: Title + "Img" + k + ".BMP".
QString PhotoFileName(const QString& title, int k);
// The path of the photo of slot k in `folder`, its name matched without regard to letter case;
// empty when there is none.
QString FindPhotoFile(const QString& folder, const QString& title, int k);
// The same for anything of that name, a folder, a pipe or a broken link too: whether there is a
// photo that cannot be read, to be told about.
QString FindPhotoEntry(const QString& folder, const QString& title, int k);
// The photos of the drawing `title` in `folder` that are there but could not be read (a folder, a
// pipe, a broken link or a damaged file): those whose picture in `read`, as read from the
// folder, is empty; in slot order.
QStringList UnreadablePhotoEntries(const QString& folder, const QString& title,
                                   const std::array<RgbaImage, 3>& read);
// "写真のファイル「…」を読めませんでした。…": the names of those photos, for the window.
QString UnreadablePhotosMessage(const QStringList& paths);

}  // namespace kizamo
