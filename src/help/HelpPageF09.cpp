/*
 * Supplies the help page on entering and choosing patient details, which holds a single topic. The
 * builder lays out the buttons, the input fields with their length limits, three ways to register
 * a patient plus one way to change an existing one, and finally how to pick a patient for a
 * measurement. The page function wraps that topic on first use and keeps returning the same
 * constant object. Title and emphasis lists refer to the text by position counted from 0.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f09PatientEntry() {
    HelpSubTopic topic;
    // The page's only topic is numbered 1, not 0, so this number cannot be taken as an index into
    // subTopics, where the topic sits at position 0.
    topic.subPage = 1;
    topic.suffix = QStringLiteral(" ・［ 患者情報 入力・選択 ］");
    // A long sentence is split into neighbouring string pieces inside one QStringLiteral, which
    // the compiler joins into a single entry. Source lines therefore outnumber entries, and the
    // trailing numbers record the real positions; they are ordinary comments, so they need
    // updating by hand when an entry is added or removed.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 患者情報 入力・選択　★★★"),  // 1
        QString(),
        QStringLiteral("　検査前の患者情報（ＩＤ、名前、性別、生年月日、身長、体重、診療科名、担当"
                       "医師、理学療法士）を登録します。"),  // 3
        QStringLiteral("　登録した患者ファイルは検査履歴リストに赤色で表示され、歩行グラフ作成時と"
                       "リアルタイム測定で使用します。"),  // 4
        QString(),
        QString(),
        QStringLiteral("■検査前ファイルリスト ：ボタン"),  // 7
        QStringLiteral("　登録済みの検査前患者ファイルを、赤色でリスト表示します。"),
        QString(),
        QStringLiteral("■検査履歴リスト ：ボタン"),  // 10
        QStringLiteral("　全ての検査履歴ファイルをリスト表示します。"),
        QString(),
        QStringLiteral("■患者情報の登録 ：ボタン"),  // 13
        QStringLiteral("　設定した患者情報を登録、又は上書きします。"),
        QString(),
        QStringLiteral("■ＩＤ、名前 検索 ：ボタン"),  // 16
        QStringLiteral("　ＩＤ又は名前を入力すると項目の右に検索ボタンが表示され、クリックでその名"
                       "前の患者ファイルを表示します。"),
        QString(),
        QStringLiteral("■削除 ：ボタン"),  // 19
        QStringLiteral("　リストから不要なファイルを選択してクリックすると、削除します。"),
        QString(),
        QString(),
        QStringLiteral("【  患者情報  】"),  // 23
        QStringLiteral("　項目名と「ＩＤ」～「理学療法士」の各項目を表示し、ここで入力します。"),
        QStringLiteral("　・ＩＤ：キーボード入力（半角16文字まで）"),
        QStringLiteral("　・名前：キーボード入力（全角12文字まで）"),
        QStringLiteral("　・性別：「男性」「女性」を選択"),
        QStringLiteral("　・生年月日：コンボボックス又はキーボード入力（年は半角数字4桁、月・日は各"
                       "半角数字2桁）"),
        QStringLiteral("　・元号：「西暦」「平成」「昭和」「大正」「明治」を選択"),
        QStringLiteral("　・身長：コンボボックス又はキーボード入力（小数点を含めて半角6文字まで）"),
        QStringLiteral("　・体重：コンボボックス又はキーボード入力（小数点を含めて半角6文字まで）"),
        QStringLiteral("　・ｺﾒﾝﾄ：キーボード入力（全角500文字まで）"),
        QStringLiteral("　・診療科名：コンボボックス又はキーボード入力（全角10文字まで）"),
        QStringLiteral("　・担当医師：コンボボックス又はキーボード入力（全角10文字まで）"),
        QStringLiteral("　・理学療法士：コンボボックス又はキーボード入力（全角10文字まで）"),
        QString(),
        QStringLiteral("　「診療科名」「担当医師」「理学療法士」の候補は、測定パラメータの「選択文"
                       "字列」で登録します。"),
        QString(),
        QString(),
        QStringLiteral("【  操作方法  】"),  // 40
        QStringLiteral(
            "　新規の患者登録は次の３通りの方法で行います（４番目は登録済み患者情報の変更です）。"),
        QString(),
        QStringLiteral(" 1) 新規登録_1："),  // 43
        QStringLiteral("　　各項目のデータを入力します（「名前」は必須です）。"),
        QStringLiteral(
            "　　「患者情報の登録」をクリックすると「検査前患者登録ｳｲﾝﾄﾞｳ」が表示されます。"),
        QStringLiteral("　　「はい」を選択すると、リストの先頭に追加されます。"),
        QString(),
        QStringLiteral(" 2) 新規登録_2："),  // 48
        QStringLiteral("　　名前を入力すると、項目の右に「検索」ボタンが表示されます。"),
        QStringLiteral(
            "　　「検索」をクリックすると、その名前に関連する全てのファイルをリスト表示します。"),
        QStringLiteral("　　リストのファイルをクリックすると、その患者情報が各項目に入ります。"),
        QStringLiteral(
            "　　「患者情報の登録」をクリックすると「検査前患者登録ｳｲﾝﾄﾞｳ」が表示されます。"),
        QStringLiteral("　　「はい」を選択すると、リストの先頭に追加されます。"),
        QString(),
        QStringLiteral(" 3) 新規登録_3："),  // 55
        QStringLiteral("　　検査前の検査履歴リストのファイルをクリックすると、その患者データが各項"
                       "目に入ります。"),
        QStringLiteral(
            "　　「患者情報の登録」をクリックすると「検査前患者登録MSｳｲﾝﾄﾞｳ」が表示されます。"),
        QStringLiteral("　　「はい」を選択すると、リストの先頭に追加されます。"),
        QString(),
        QStringLiteral(" 4) 変更_：（名前 以外の患者情報）"),  // 60
        QStringLiteral("　　名前以外の患者情報を変更する時は、患者情報を各項目に取り込み、必要な項"
                       "目を変更します。"),
        QStringLiteral("　　「患者情報の登録」をクリックすると「検査前患者登録上書きMSｳｲﾝﾄﾞｳ」が表"
                       "示されます。"),
        QStringLiteral("　　「はい」を選択すると変更が完了し、リストに反映されます。"),
        QString(),
        QString(),
        QStringLiteral("【 登録ファイルデータの選択 】"),  // 66
        QStringLiteral("　RTキャプチャ測定とリアルタイム測定では、患者名をファイルリストから"),
        QStringLiteral("　ダブルクリックで取り込みます。"),
        QString(),
        QString(),
        QString(),
    };
    // Each number is a ■ or 【 】 heading. Adding one input field after position 35 would move 40 to
    // 41 and 66 to 67, while 23 and those before it stay.
    topic.titleLines = {1, 7, 10, 13, 16, 19, 23, 40, 66};
    // Positions 3 and 4 are the introduction; 43, 48, 55 and 60 are the headings of the four
    // numbered procedures, whose steps stay unmarked.
    topic.emphasisLines = {3, 4, 43, 48, 55, 60};
    topic.heightFactor = 0.42;
    return topic;
}

}  // namespace

const HelpPage& pageF09() {
    // Built once, on the first call, and shared by all later callers.
    static const HelpPage page = [] {
        HelpPage built;
        built.hidesView = false;
        built.subTopics = {f09PatientEntry()};
        return built;
    }();
    return page;
}

}  // namespace help
