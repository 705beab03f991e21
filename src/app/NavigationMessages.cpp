// The fixed texts of the operation guide, by message number.
#include "app/NavigationMessages.h"

#include <QStringList>

namespace kizamo {

namespace {

struct Entry {
    int number;
    const char* bottom;
    const char* left;
    const char* right;
};

// Lines of one text are separated by " / " here and shown one under the other.
const Entry Messages[] = {
    {1, "まず最初に[木を追加]で木を選択しましょう。", "", ""},
    {2, "",
     "中心付近を左ｸﾘｯｸしたままマウスを移動すると木を移動できます。 / "
     "木の端で左ｸﾘｯｸしたまま移動すると長さを変更できます。",
     "[右クリック]は使えません。"},
    {3,
     "前面から見た図です。 / [Shiftキ－]を押しながら[方向キー]を押すと、 / "
     "寸法指定で移動出来ます。",
     "図面を拡大します。", "図面を縮小します。"},
    {4,
     "真上から見た図です。 / [Shiftキ－]を押しながら[方向キー]を押すと、 / "
     "寸法指定で移動出来ます。",
     "図面を拡大します。", "図面を縮小します。"},
    {5,
     "[Shiftキ－]を押したまま[左クリック]すると、複数選択できます。 / "
     "(複数選択は青色になります)",
     "編集したい木を選択します。(編集中は赤色になります)", ""},
    {6, "使用している木材の一覧表です。", "リストを[左クリック]すると、木を選択できます。", ""},
    {7, "使用している木材の一覧表です。", "表を[左クリック]すると、木を選択できます。", ""},
    {8, "木材の向きを変えます。", "[クリック]するごとに、木の向きが変わります。", ""},
    {9, "選択中(赤色)の木材をコピーします。", "[クリック]すると同じ場所に重なってコピーされます。",
     ""},
    {10, "選択中(赤色または青色)の木材を削除します。", "", ""},
    {11, "一つ前の動作に戻します。(複数移動やコピーには対応していません)", "", ""},
    {12, "選択中(赤色または青色)の木材を寸法指定でコピーします。", "", ""},
    {13, "選択中(赤色または青色)の木材を寸法指定でコピーします。", "", ""},
    {14, "図面の表示を拡大したり、縮小したり出来ます。 / [大]側にすると細かい作業が出来ます。", "",
     ""},
    {15, "図面を保管します。", "", ""},
    {16, "以前作成した図面を指定して開きます。", "", ""},
    {18, "組立て図を表示・印刷します。", "", ""},
    {19, "材料取りを表示・印刷します。", "", ""},
    {20, "初期メニューに戻ります。 / 新規で作成する場合も一旦初期メニューに戻りましょう。", "", ""},
    {21, "操作ﾏﾆｭｱﾙを開きます。", "", ""},
    {22, "重複した木が無いか調べます。", "", ""},
};

// The guide's lines are separated by a carriage return, as the labels show them.
QString Lines(const char* text) {
    return QString::fromUtf8(text).split(QStringLiteral(" / ")).join(QChar('\r'));
}

}  // namespace

std::optional<NavigationMessage> NavigationMessageFor(int number) {
    for (const Entry& e : Messages)
        if (e.number == number)
            return NavigationMessage{Lines(e.bottom), Lines(e.left), Lines(e.right)};
    return std::nullopt;
}

}  // namespace kizamo
