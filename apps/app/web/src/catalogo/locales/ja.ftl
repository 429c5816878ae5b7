# 画面のカタログ: 日本語。
# ブラジル・ポルトガル語の基準と同じ ID、同じ順序、同じ変数。日本語では数による分岐を使わない。

## 共通

arquivos-n = { $n } 個のファイル
quanto-em-parte = 一部
quanto-cerca = 約 { $pct }%
pasta-reparados = 修復済み
nenhum = なし
voltar = 戻る
abrir = 開く
relatorio = レポート
so-leitura = 読み取り専用
em-breve = 近日対応
passo = ステップ { $n }/4
passo-nome = ステップ { $n }/4 · { $nome }

## 判定と部分の状態

veredito-saudavel = 問題なし
veredito-reparavel = 修復可能
veredito-parcial = 部分的に復元可能
veredito-irrecuperavel = 修復不能
estado-integro = 正常
estado-com-erros = エラーあり
estado-parcial = 一部のみ
estado-perdido = 消失
estado-nao-conferido = 未確認
estado-refeito = 再作成

## 記録の段階

etapa-inicio = 開始
etapa-diagnostico = 診断
etapa-reparo = 修復
etapa-validacao = 検証
etapa-fim = 完了
etapa-extracao = 展開

## タイトルバー

tb-originais = 元のファイルは保護されています · 読み取り専用
tb-tema = ライト/ダークテーマ
tb-idioma = 言語
tb-minimizar = 最小化
tb-maximizar = 最大化
tb-fechar = 閉じる

## ステップ表示

tela-arquivos = ファイル
tela-diagnostico = 診断
tela-reparo = 修復
tela-relatorio = レポート
trilho-titulo = 修復の流れ
trilho-examinando = { $total } 件中 { $atual } 件目を調査中
trilho-tem-conserto = { $total } 件中 { $n } 件を修復可能
trilho-andamento = 処理中 · { $total } 件中 { $feitos } 件完了
trilho-concluido = 完了
originais-dica = 元のファイルは読み取り専用で開きます
originais = 元のファイル
originais-nunca = 読み取り専用、変更しません
modo = モード
modo-guiado = ガイド
modo-tecnico = 技術者
tipos-com-conserto = すでに { $n } 種類のファイルを修復できます。

## ファイル画面

arq-titulo = 元のファイルを危険にさらさずに修復しましょう。
arq-lead = 開かなくなった文書、スプレッドシート、PDF、写真、動画をお持ちください。作業は常にコピーで行い、元のファイルは決して変更しません。
arq-identificando = ファイルを識別しています…
arq-arraste = ファイルまたはフォルダーをここにドラッグ
arq-tipos = Word、Excel、PowerPoint、PDF、zip、写真、音楽、動画など、ほか { $n } 種類
arq-escolher-arquivos = ファイルを選択
arq-escolher-pasta = フォルダーを選択
arq-proxima-versao = { $tipo } · この種類の修復は今後のバージョンで対応します
arq-tirar = { $nome } をリストから外す
promessa-original = 元のファイルはそのまま
promessa-original-d = 読み込むのは一度だけで、最後に何も変わっていないことを確認します。
promessa-ver = 壊れている箇所がわかります
promessa-ver-d = 修復の前に、各ファイルの問題を説明します。
promessa-local = すべてお使いのコンピューターで
promessa-local-d = ファイルをインターネットに送ることはありません。
arq-adicione = 始めるには、ファイルを 1 つ以上追加してください。
arq-vamos-abrir = { $n } 個のファイル · 読み取り専用で開きます。
arq-sem-conserto = { $n } 個はこのバージョンではまだ修復できません。
arq-examinar = ファイルを調べる
arq-nada-encontrado = 調べられるファイルが見つかりませんでした。フォルダーが空か、読み取れませんでした。
arq-erro-exame = ファイルを調べられませんでした: { $erro }

## 診断画面

diag-examinando = ファイルを調べています…
diag-consertar-todos = { $n } 個のファイルを修復できます
diag-consertar-alguns = { $total } 個中 { $n } 個のファイルを修復できます
diag-saudaveis = 調べたファイル { $n } 個は正常です
diag-nada = 救える内容が見つかりませんでした
diag-lead = 本来のプログラムと同じように、各ファイルの中身を調べました。ファイルを選ぶと、壊れている箇所が表示されます。
chip-sem-conserto = まだ修復できません
chip-fila = 待機中
chip-examinando = 調査中
chip-nao-leu = 読み取れません
diag-nada-gravado = ここまではファイルを読んだだけです。何も書き込んでいません。
diag-sem-lugar = { $n } 件のファイルは、元のファイルの隣のフォルダーに書き込めないため、修復したコピーを保存できません。
diag-reparar = { $n } 個のファイルを修復
painel-escolha = ファイルを選んでください。
painel-proxima-versao = { $tipo }。この種類のファイルの修復は今後のバージョンで対応します。
painel-examinando = { $nome } を調べています…
painel-fila = 調査の順番を待っています。
painel-erro = このファイルを読み取れませんでした: { $erro }
met-partes = 見つかった部分
met-partes-h = ファイル内
met-integras = 正常
met-integras-h = 確認済み
met-refazer = 再作成
met-problema = 問題あり
met-pecas = 個
met-partes-u = 部分
met-dados = データ
met-ate-corte = 途切れた所まで
met-restou = 残っていた分
met-recuperaveis = 回復可能
dica-saudavel = このファイルは修復の必要がありません。開けない場合は、開くのに使っているプログラムに問題があるかもしれません（古いバージョン、アドインの不足など）。
partes-titulo = 内部の部分（技術的な詳細）
col-parte = 部分
col-situacao = 状態
col-tamanho = サイズ
col-obs = 備考

## 修復画面

tarefa-inicio = 元のファイルを読み取り専用で開き、指紋 (SHA-256) を記録する
tarefa-diagnostico = ファイルの各部分を見つけて確認する
tarefa-reparo = 修復したコピーを組み立てる
tarefa-validacao = 独立したリーダーで開き直す
tarefa-fim = 元のファイルが変わっていないことを確認する
licao-inicio = 元のファイルを保護しています
licao-diagnostico = ファイルの中身を調べています
licao-reparo = 修復したコピーを組み立てています
licao-validacao = 結果が開けるか確認しています
licao-fim = 元のファイルを確認しています
licao-trabalhando = 作業中
licao-preparando = 準備中
rep-concluido = 修復が完了しました
rep-reparando = { $nome } を修復中
rep-lead = 作業はコピーで、順番に行います。まず安全な処理、次に再構築が必要な処理です。
rep-acontecendo = いま行っていること
rep-falhou = 修復できませんでした
rep-abrindo = ファイルを開いています。
mini-integra = 正常な部分
mini-aproveitada = 途切れたりエラーがあったりしたが、活用した部分
mini-refeita = Tessel Repair が作り直した部分
fila-reparando = 修復中…
fila-concluido = 完了 · { $quanto }
rep-tempo = 通常、1 ファイルあたり 1 分もかかりません。
rep-ver-relatorio = レポートを見る
fila-rotulo = 修復の順番待ち
diario-rotulo = 技術ログ

## レポート画面

rel-nada-salvo = これらのファイルは救えませんでした。
rel-pronto = 完了しました。{ $n } 個のファイルを修復しました。
rel-onde = 修復した { $n } 件のファイルは、元のファイルの隣にある「{ $pasta }」フォルダーに保存されています。
rel-originais-iguais = 元のファイルは元のままです。
rel-completos = 完全に修復
rel-em-parte = 一部を回復
rel-sem-conserto = 修復不可
rel-originais = 元のファイル
rel-intactos = 変更なし
rel-atencao = 注意
rel-sha = SHA-256 確認済み
rel-sha-n = SHA-256 確認済み: { $total } 件中 { $n } 件
rel-titulo = 修復レポート
rel-sem-conteudo = 内容なし
rel-pasta = フォルダー
rel-pasta-varias = 各元ファイルの隣の「{ $pasta }」
rel-verificacao = 検証
rel-verificacao-v = 独立したリーダーで開き直しました
rel-originais-ok = 変更なし (SHA-256)
rel-originais-ver = 各ファイルのレポートをご覧ください
rel-versao = バージョン
rel-versao-v = Tessel Repair { $versao } · テスト版
rel-outros = ほかのファイルを修復
rel-abrir-pasta = 「{ $pasta }」フォルダーを開く
rel-falharam = 修復に失敗
rel-com-falhas = 一部の修復は成功しませんでした。
rel-nao-conferidos = 検証に失敗
rel-conferencia-falhou = 独立した読み取りで開けませんでした
rel-conferencia-partes = 独立した読み取りで読めた部分は { $total } 個中 { $ok } 個
rel-sem-pasta = なし: 何も書き込まれていません
rel-sem-verificacao = 検証するコピーはありません
rel-deixados = そのままのファイル
rel-saudavel = 正常・そのまま
rel-tipo-desconhecido = 不明な種類
erro-abrir = { $nome } を開けませんでした: { $erro }

## バージョン

lic-versao = バージョン { $versao }
