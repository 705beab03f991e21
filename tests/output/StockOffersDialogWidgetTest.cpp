// The "定尺と残材" dialog and the 材料取り window's stock buttons: offers added, changed and
// deleted straight into stock.sys, typing slips refused with a message, offcuts kept as leftovers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "output/PlanDrawing.h"
#include "output/sheets/MokuwariForm.h"
#include "output/sheets/StockOffersDialog.h"
#include "output/printing/PrinterSetup.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

struct OffersDialog : ::testing::Test {
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    const QStringList catalogue{QStringLiteral("1×4"), QStringLiteral("2×4")};

    static void typeOffer(StockOffersDialog& dialog, const char* material, const char* length,
                          const char* price, const char* count) {
        dialog.findChild<QComboBox*>("Material")->setCurrentText(QString::fromUtf8(material));
        dialog.findChild<QLineEdit*>("Length")->setText(QString::fromUtf8(length));
        dialog.findChild<QLineEdit*>("Price")->setText(QString::fromUtf8(price));
        dialog.findChild<QLineEdit*>("Count")->setText(QString::fromUtf8(count));
    }
    QStringList tableRow(StockOffersDialog& dialog, int row) const {
        auto* table = dialog.findChild<QTableWidget*>("Offers");
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    }
};

TEST_F(OffersDialog, AddsChangesAndDeletesOffersInStockSys) {
    StockOffersDialog dialog(folder.path(), catalogue,
                             {{QStringLiteral("2×4"), 2440, 498, UnlimitedCount}}, prompter);
    auto* table = dialog.findChild<QTableWidget*>("Offers");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(tableRow(dialog, 0), (QStringList{"2×4", "2440", "498", ""}));

    // A leftover of 1×4: listed before 2×4, as the catalogue orders them.
    typeOffer(dialog, "1×4", "600.5", "0", "2");
    dialog.findChild<QPushButton*>("Add")->click();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(tableRow(dialog, 0), (QStringList{"1×4", "600.5", "0", "2"}));
    EXPECT_EQ(ReadStockOffers(folder.path()).Offers, dialog.offers());
    EXPECT_EQ(dialog.offers().size(), 2u);

    // The 2×4 line chosen fills the boxes; a changed price is stored.
    table->selectRow(1);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Length")->text(), "2440");
    dialog.findChild<QLineEdit*>("Price")->setText("520");
    dialog.findChild<QPushButton*>("Change")->click();
    EXPECT_EQ(ReadStockOffers(folder.path()).Offers[0].Price, 520);

    // Deleting asks first; No keeps it, Yes removes it.
    table->selectRow(1);
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    dialog.findChild<QPushButton*>("Delete")->click();
    EXPECT_EQ(ReadStockOffers(folder.path()).Offers.size(), 2u);
    table->selectRow(1);
    dialog.findChild<QPushButton*>("Delete")->click();
    const std::vector<StockOffer> left = ReadStockOffers(folder.path()).Offers;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Material, "1×4");
    EXPECT_EQ(prompter.messages, (QStringList{"削除しますか？", "削除しますか？"}));
}

TEST_F(OffersDialog, RefusesSlipsWithAMessageAndStoresNothing) {
    StockOffersDialog dialog(folder.path(), catalogue, {}, prompter);
    const struct {
        const char* material;
        const char* length;
        const char* price;
        const char* count;
        const char* message;
    } slips[] = {
        {"2×4", "2440mm", "498", "", "「長さ」には数字だけを入れてください。"},
        {"2×4", "2440", "-100", "", "「単価」にマイナスの数は使えません。"},
        {"2×6", "2440", "498", "", "「2×6」は材料の登録にありません。"},
    };
    for (const auto& slip : slips) {
        SCOPED_TRACE(slip.message);
        prompter.answers = {Prompter::Answer::Ok};
        prompter.messages.clear();
        typeOffer(dialog, slip.material, slip.length, slip.price, slip.count);
        dialog.findChild<QPushButton*>("Add")->click();
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_TRUE(prompter.messages[0].startsWith(QString::fromUtf8(slip.message)))
            << prompter.messages[0].toStdString();
    }
    EXPECT_TRUE(dialog.offers().empty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(StockOffersFileName)));
    // Change and delete with no line chosen do nothing.
    dialog.findChild<QPushButton*>("Change")->click();
    dialog.findChild<QPushButton*>("Delete")->click();
}

TEST_F(OffersDialog, TheWindowKeepsItsLongOffcutsAsLeftoversOnceAsked) {
    test::PlanDrawing d;
    d.material(0, "2×4", 1820, 398);
    d.pieces(0, 1500, 2);
    d.piece(0, 1600);
    ColorTable colours{};
    PrinterSetup printers;
    SortAndNumberParts(*d.doc);
    MokuwariForm form(*d.doc, colours, prompter, printers);
    form.useStockFile(folder.path());
    ASSERT_TRUE(WriteStockOffers(folder.path(), {{"2×4", 320, 0, 1}}));

    auto* minimum = form.findChild<QLineEdit*>("OffcutMinimum");
    ASSERT_NE(minimum, nullptr);
    EXPECT_EQ(minimum->text(), "300");
    // Asked once with the list; No changes nothing.
    prompter.answers = {Prompter::Answer::No};
    form.findChild<QPushButton*>("KeepOffcuts")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("2×4　320mm × 2本")) << prompter.messages[0].toStdString();
    EXPECT_EQ(ReadStockOffers(folder.path()).Offers[0].Count, 1);

    prompter.answers = {Prompter::Answer::Yes};
    form.findChild<QPushButton*>("KeepOffcuts")->click();
    EXPECT_EQ(ReadStockOffers(folder.path()).Offers,
              (std::vector<StockOffer>{{"2×4", 320, 0, 3}}));

    // Nothing that long, or no number: told so, nothing asked.
    for (const char* text : {"400", "abc"}) {
        prompter.answers = {Prompter::Answer::Ok};
        minimum->setText(text);
        form.findChild<QPushButton*>("KeepOffcuts")->click();
    }
    EXPECT_TRUE(prompter.messages[2].startsWith("400mm以上の端材はありません。"));
    EXPECT_TRUE(prompter.messages[3].startsWith("端材の長さには"));
}

}  // namespace
