// Text the code page cannot hold as typed: its twins, refusal naming the character, and files
// that always read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "model/Cp932Text.h"
#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/Settings.h"

using namespace kizamo;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString text(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

TEST(Cp932Text, TwinsAreWrittenAndWhatHasNoFormIsNamed) {
    const struct {
        char32_t typed;
        char32_t readBack;  // '?' when it has no CP932 form at all
    } cases[] = {
        {U'〜', U'～'},  // U+301C, what input methods on Linux give
        {U'−', U'－'},   // U+2212
        {U'¥', U'￥'},   // U+00A5
        {U'‖', U'∥'},    // U+2016
        {U'¢', U'￠'},   // U+00A2
        {U'£', U'￡'},   // U+00A3
        {U'¬', U'￢'},   // U+00AC
        {U'—', U'―'},    // U+2014
        {U'～', U'～'},  // already the twin
        {U'×', U'×'},    // in the code page as it is
        {U'木', U'木'}, {U'\\', U'\\'}, {U'é', U'?'}, {U'😀', U'?'},
    };
    for (const auto& c : cases) {
        const QString typed = QStringLiteral("材") + text(c.typed);
        EXPECT_EQ(Cp932RoundTrip(typed), QStringLiteral("材") + text(c.readBack))
            << std::hex << static_cast<uint32_t>(c.typed);
        const bool storable = c.readBack != U'?';
        EXPECT_EQ(FirstUnencodable(typed), storable ? std::nullopt : std::optional(c.typed))
            << std::hex << static_cast<uint32_t>(c.typed);
    }
    EXPECT_EQ(FirstUnencodable("Café ½ 〜"), std::optional<char32_t>(U'é'));
    EXPECT_EQ(
        UnencodableCharacterMessage(U'é'),
        "「é」(U+00E9) はファイルに保存できない文字のため使えません。別の文字に替えてください。");
    EXPECT_TRUE(UnencodableCharacterMessage(U'😀').startsWith("「😀」(U+1F600) "));
}

// Whatever a string holds, the record it is written into must read back.
TEST(Cp932Text, EveryCharacterWrittenIntoARecordReadsBack) {
    QString all;
    for (char32_t c = 1; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c) && c != U'"') all += text(c);
    all += text(0x1F600) + QChar(0xD800) + QStringLiteral("x");  // a lone surrogate too

    RecordWriter w;
    w.string(all).integer(7);
    w.endRecord();
    RecordReader r(w.bytes());
    const QString back = r.readString();
    EXPECT_EQ(r.readInt16(), 7);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(back.size(), all.size() - 1) << "one character each, the pair of U+1F600 included";
    for (const auto& [written, read] :
         {std::pair{u'〜', u'～'}, {u'¥', u'￥'}, {u'木', u'木'}, {u'é', u'?'}})
        EXPECT_EQ(back.at(all.indexOf(QChar(written))), QChar(read)) << int(written);
}

std::unique_ptr<Document> drawingWithMaterials(const QStringList& names) {
    auto doc = std::make_unique<Document>();
    for (int i = 0; i < names.size(); ++i) {
        doc->Catalogue[static_cast<size_t>(i)].Name = names[i];
        doc->Catalogue[static_cast<size_t>(i)].Thickness = 19;
        WoodPiece& p = doc->Pieces[static_cast<size_t>(i + 1)];
        p.MaterialIndex = i;
        p.Orientation = 1;
        p.Length = 600;
    }
    doc->CatalogueCount = static_cast<int>(names.size());
    doc->PieceCount = static_cast<int>(names.size());
    doc->CurrentPiece = 1;
    return doc;
}

// A material name typed with such characters once made a drawing that saved but never opened.
TEST(Cp932Text, ADrawingWithSuchTitleAndMaterialsSavesAndOpens) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("棚〜−¥é.dtf"));
    const auto doc = drawingWithMaterials({"1×4〜", "−2×4", "¥100の板", "‖", "café"});
    ASSERT_EQ(WriteDrawing(path, *doc), SaveError::None);

    auto back = std::make_unique<Document>();
    const DrawingReadResult result = ReadDrawingFile(path, *back);
    ASSERT_TRUE(result.ok) << qPrintable(result.message);
    QStringList names;
    for (int i = 0; i < back->CatalogueCount; ++i)
        names << back->Catalogue[static_cast<size_t>(i)].Name;
    EXPECT_EQ(names, QStringList({"1×4～", "－2×4", "￥100の板", "∥", "caf?"}));
    EXPECT_EQ(back->PieceCount, 5);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"棚〜−¥é.dtf"})
        << "the file name keeps the title as typed";
}

// app.sys keeps one CP932 record; the exact folder is remembered beside it.
TEST(Cp932Text, AFolderCp932CannotSpellIsFoundAgainAtTheNextStart) {
    QTemporaryDir app;
    for (const QString& folder : {app.filePath("José/図面"), app.filePath("〜図面−¥"),
                                  app.filePath("棚\"2\""), app.filePath("棚")}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteSettings(app.path(), folder));
        RecordReader appSys(readAll(app.filePath("app.sys")));
        EXPECT_EQ(appSys.readString(), RecordWriter::readBack(folder));
        EXPECT_TRUE(appSys.ok() && appSys.atEnd()) << qPrintable(folder);

        QString read;
        ReadSettings(app.path(), read);
        EXPECT_EQ(read, folder);
        QString used;
        ReadDrawingFolder(app.path(), used);
        EXPECT_EQ(used, folder);
    }
    EXPECT_FALSE(QFile::exists(app.filePath("app.sys.utf8"))) << "not needed for 棚";

    // A folder chosen since by other means (app.sys rewritten alone) wins over a stale copy.
    ASSERT_TRUE(WriteSettings(app.path(), app.filePath("José")));
    QFile appSys(app.filePath("app.sys"));
    ASSERT_TRUE(appSys.open(QIODevice::WriteOnly));
    appSys.write(EncodeCp932("\"" + app.filePath("棚") + "\"\r\n"));
    appSys.close();
    QString read;
    ReadSettings(app.path(), read);
    EXPECT_EQ(read, app.filePath("棚"));
}

}  // namespace
