// Catalogue edits: the 51-entry limit, and removals that leave every piece on its own material,
// in the undo snapshots too.
#include <gtest/gtest.h>

#include <QStringList>

#include "model/CatalogueEdits.h"
#include "model/Undo.h"

using namespace kizamo;

namespace {

ZairyoRecord material(const QString& name, double width = 89) {
    return {width, 19, 1880, 0, name, QString()};
}

QStringList namesOf(const CatalogueTable& catalogue, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << catalogue[i].Name;
    return names;
}

TEST(CatalogueEdits, AppendNumbersTheEntryAndStopsAtFiftyOne) {
    CatalogueTable catalogue{};
    int count = 0;
    for (int i = 0; i < CatalogueSlots; ++i)
        ASSERT_TRUE(AppendMaterial(catalogue, count, material(QString::number(i)))) << i;
    EXPECT_EQ(count, 51);
    EXPECT_EQ(catalogue[50].Code, "50");

    EXPECT_FALSE(AppendMaterial(catalogue, count, material("52nd")));
    EXPECT_EQ(count, 51);
    EXPECT_EQ(catalogue[50].Name, "50");
}

TEST(CatalogueEdits, ReplaceKeepsTheCodeAndNeedsAnEntry) {
    CatalogueTable catalogue{};
    int count = 0;
    AppendMaterial(catalogue, count, material("a"));
    AppendMaterial(catalogue, count, material("b"));
    ASSERT_TRUE(ReplaceMaterial(catalogue, count, 1, material("杉", 90)));
    EXPECT_EQ(catalogue[1].Name, "杉");
    EXPECT_EQ(catalogue[1].Width, 90);
    EXPECT_EQ(catalogue[1].Code, "1");
    EXPECT_FALSE(ReplaceMaterial(catalogue, count, 2, material("past the end")));
    EXPECT_FALSE(ReplaceMaterial(catalogue, count, -1, material("before the start")));
    EXPECT_EQ(catalogue[2].Name, "");
}

TEST(CatalogueEdits, RemovingFromTheDefaultsClosesUp) {
    CatalogueTable catalogue{};
    int count = 0;
    for (const char* name : {"1×4", "2×4", "1×2"}) AppendMaterial(catalogue, count, material(name));
    ASSERT_TRUE(RemoveMaterial(catalogue, count, 0));
    EXPECT_EQ(namesOf(catalogue, count), (QStringList{"2×4", "1×2"}));
    EXPECT_EQ(catalogue[2].Name, "");
    EXPECT_FALSE(RemoveMaterial(catalogue, count, 2));
    EXPECT_EQ(count, 2);
}

// Five materials A..E and pieces on A, D and E.
struct DrawingCatalogue : ::testing::Test {
    Document doc;
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D", "E"})
            AppendMaterial(doc.Catalogue, doc.CatalogueCount, material(name));
        for (int index : {0, 3, 4}) addPiece(index);
        PushUndoSnapshot(doc);
    }
    void addPiece(int index) {
        const int n = ++doc.PieceCount;
        doc.Pieces[n] = WoodPiece{.Length = 100.0 * n, .Orientation = 1, .MaterialIndex = index};
        doc.CurrentPiece = n;
    }
    QStringList pieceMaterials() const {
        QStringList names;
        for (int n = 1; n <= doc.PieceCount; ++n) names << MaterialOf(doc, doc.Pieces[n]).Name;
        return names;
    }
};

TEST_F(DrawingCatalogue, RemovalShiftsLaterPiecesSoEachKeepsItsMaterial) {
    EXPECT_EQ(RemoveDrawingMaterial(doc, 2), MaterialRemoval::Removed);
    EXPECT_EQ(namesOf(doc.Catalogue, doc.CatalogueCount), (QStringList{"A", "B", "D", "E"}));
    EXPECT_EQ(doc.Pieces[1].MaterialIndex, 0);
    EXPECT_EQ(doc.Pieces[2].MaterialIndex, 2);
    EXPECT_EQ(doc.Pieces[3].MaterialIndex, 3);
    EXPECT_EQ(pieceMaterials(), (QStringList{"A", "D", "E"}));
}

TEST_F(DrawingCatalogue, MaterialInUseOrMissingIsNotRemoved) {
    for (int index : {0, 3, 4}) {
        EXPECT_TRUE(MaterialInUse(doc, index)) << index;
        EXPECT_EQ(RemoveDrawingMaterial(doc, index), MaterialRemoval::InUse) << index;
    }
    EXPECT_EQ(RemoveDrawingMaterial(doc, 5), MaterialRemoval::NoSuchEntry);
    EXPECT_EQ(RemoveDrawingMaterial(doc, -1), MaterialRemoval::NoSuchEntry);
    EXPECT_EQ(doc.CatalogueCount, 5);
    EXPECT_EQ(pieceMaterials(), (QStringList{"A", "D", "E"}));
}

TEST_F(DrawingCatalogue, SteppingBackAfterARemovalNeverNamesAnotherMaterial) {
    // Snapshot 2 holds a piece of C, which is then deleted; snapshot 3 holds only A, D and E.
    addPiece(2);
    PushUndoSnapshot(doc);
    doc.PieceCount = 3;
    doc.CurrentPiece = 3;
    doc.Pieces[3].Length = 333;
    PushUndoSnapshot(doc);
    ASSERT_EQ(doc.UndoDepth, 3);

    ASSERT_EQ(RemoveDrawingMaterial(doc, 2), MaterialRemoval::Removed);
    // The snapshots that could bring back the piece of C are gone; the newest stays, renumbered.
    EXPECT_EQ(doc.UndoDepth, 1);
    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(pieceMaterials(), (QStringList{"A", "D", "E"}));
    EXPECT_FALSE(StepBack(doc));
}

TEST_F(DrawingCatalogue, RemovalRenumbersEverySnapshot) {
    doc.Pieces[3].Length = 999;
    PushUndoSnapshot(doc);
    ASSERT_EQ(doc.UndoDepth, 2);
    ASSERT_EQ(RemoveDrawingMaterial(doc, 1), MaterialRemoval::Removed);
    EXPECT_EQ(doc.UndoDepth, 2);
    while (StepBack(doc)) EXPECT_EQ(pieceMaterials(), (QStringList{"A", "D", "E"}));
}

}  // namespace
