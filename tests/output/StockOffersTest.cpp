// stock.sys: offers read back as written, broken lines skipped one by one with their line named.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "output/plan/StockOffers.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

TEST(StockOffers, MissingFileMeansNoOffersAndNoMessage) {
    QTemporaryDir folder;
    const StockOffersRead read = ReadStockOffers(folder.path());
    EXPECT_TRUE(read.Offers.empty());
    EXPECT_TRUE(read.Messages.isEmpty());
}

TEST(StockOffers, RoundTripsInCp932WithCrLf) {
    QTemporaryDir folder;
    const std::vector<StockOffer> offers{
        {QStringLiteral("2×4"), 2440, 598, UnlimitedCount},
        {QStringLiteral("2×4"), 612.5, 0, 2},
        {QStringLiteral("1×4"), 3650, 1280, UnlimitedCount},
    };
    ASSERT_TRUE(WriteStockOffers(folder.path(), offers));
    QFile file(folder.filePath(StockOffersFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(test::cp932(QStringLiteral("\"2×4\",2440,598,-1\r\n"))));
    EXPECT_TRUE(bytes.contains("612.5,0,2\r\n"));

    const StockOffersRead read = ReadStockOffers(folder.path());
    EXPECT_EQ(read.Offers, offers);
    EXPECT_TRUE(read.Messages.isEmpty());
    ASSERT_EQ(OffersOf(read.Offers, QStringLiteral(" 2×4 ")).size(), 2u);
    EXPECT_TRUE(OffersOf(read.Offers, QStringLiteral("2×6")).empty());
}

TEST(StockOffers, BrokenRecordsAreSkippedEachWithItsLineNamed) {
    QTemporaryDir folder;
    test::WriteCp932Lines(folder.filePath(StockOffersFileName),
                          {
                              QStringLiteral("\" 2×4 \",2440,598,-1"),  // 1: good, name trimmed
                              QStringLiteral("\"2×4\",abc,598,-1"),     // 2: length not a number
                              QStringLiteral("\"2×4\",1820,-5,-1"),     // 3: negative price
                              QStringLiteral("\"2×4\",1820,398,-2"),    // 4: count below -1
                              QStringLiteral("\"2×4\",0,398,1"),        // 5: no length
                              QStringLiteral("\"\",1820,398,1"),        // 6: no name
                              QStringLiteral("\"2×4\",1820,398"),       // 7: count missing
                              QStringLiteral("\"2×4\",1820,398,1,9"),   // 8: an item too many
                              QStringLiteral(""),                       // 9: blank, skipped quietly
                              QStringLiteral("\"2×4\",700,0,3"),        // 10: good
                          });
    const StockOffersRead read = ReadStockOffers(folder.path());
    const std::vector<StockOffer> good{{QStringLiteral("2×4"), 2440, 598, UnlimitedCount},
                                      {QStringLiteral("2×4"), 700, 0, 3}};
    EXPECT_EQ(read.Offers, good);
    ASSERT_EQ(read.Messages.size(), 7);
    for (int line = 2; line <= 8; ++line)
        EXPECT_TRUE(read.Messages[line - 2].contains(QStringLiteral(" %1 行目").arg(line)))
            << read.Messages[line - 2].toStdString();
}

TEST(StockOffers, AFolderInPlaceOfTheFileIsToldAboutAndNotOverwritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(StockOffersFileName));
    const StockOffersRead read = ReadStockOffers(folder.path());
    EXPECT_TRUE(read.Offers.empty());
    EXPECT_EQ(read.Messages.size(), 1);
    EXPECT_FALSE(WriteStockOffers(folder.path(), {{QStringLiteral("2×4"), 1820, 1, 1}}));
    EXPECT_TRUE(QFileInfo(folder.filePath(StockOffersFileName)).isDir());
}

TEST(StockOffers, TypedOffersAreCheckedBeforeTheyAreStored) {
    const QStringList catalogue{QStringLiteral(" 2×4 "), QStringLiteral("1×4")};
    const struct {
        const char* material;
        const char* length;
        const char* price;
        const char* count;
        const char* refusal;  // empty: taken
    } cases[] = {
        {"2×4", "2440", "498", "", ""},
        {" 1×4 ", "６００．５", "0", "2", ""},
        {"", "2440", "498", "", "材料を選びましょう。"},
        {"2×6", "2440", "498", "", "「2×6」は材料の登録にありません。"},
        {"2×4", "abc", "498", "", "「長さ」には数字だけを入れてください。"},
        {"2×4", "0", "498", "", "定尺や残材の長さを入れましょう。"},
        {"2×4", "200000", "498", "", "長さは100000mmまで"},
        {"2×4", "2440", "-5", "", "「単価」にマイナスの数は使えません。"},
        {"2×4", "2440", "", "", "「単価」には数字だけを入れてください。"},
        {"2×4", "2440", "49.5", "", "「単価」は"},
        {"2×4", "2440", "498", "two", "「本数」には数字だけを入れてください。"},
        {"2×4", "2440", "498", "-1", "「本数」にマイナスの数は使えません。"},
        {"2×4", "2440", "498", "1.5", "「本数」は"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.material) + "/" + c.length + "/" + c.price + "/" + c.count);
        const OfferCheck check = CheckOfferInput(
            {QString::fromUtf8(c.material), QString::fromUtf8(c.length),
             QString::fromUtf8(c.price), QString::fromUtf8(c.count)},
            catalogue);
        const QString refusal = QString::fromUtf8(c.refusal);
        if (refusal.isEmpty())
            EXPECT_TRUE(check.ok()) << check.refusal.toStdString();
        else
            EXPECT_TRUE(check.refusal.startsWith(refusal)) << check.refusal.toStdString();
    }
    const OfferCheck leftover = CheckOfferInput({" 1×4 ", "６００．５", "0", "2"}, catalogue);
    EXPECT_EQ(leftover.offer, (StockOffer{QStringLiteral("1×4"), 600.5, 0, 2}));
    const OfferCheck shop = CheckOfferInput({"2×4", "2440", "498", ""}, catalogue);
    EXPECT_EQ(shop.offer.Count, UnlimitedCount);
    EXPECT_EQ(BoxesOf(leftover.offer).Length, "600.5");
    EXPECT_EQ(BoxesOf(shop.offer).Count, "");
}

}  // namespace
