# Tessel Repair — 日本語のメッセージ (ja)。
# 基準の言語は pt-BR です。pt-BR のすべての id が、同じ変数でここにも存在する必要があります。
# 日本語では数による分岐 (単数形・複数形) を使わず、数を含む一つの形で書きます。

## 共通

arquivo = ファイル
sufixo-reparado = 修復済み
pasta-reparados = 修復済み
nada-aproveitavel = 使える内容がありません
nada-aproveitavel-motivo = 使える内容がありません。{ $motivo }
motivo-desconhecido = 原因不明
reparo-gravado = 修復したファイルを保存しました：{ $caminho }
validacao-ok = 独立したリーダーで確認しました。修復したファイルはエラーなく開けます。
validacao-ok-partes = 独立したリーダーで確認しました。ファイルは開き、{ $n } 個のパーツすべてをエラーなく読み込めます。
validacao-parcial = 修復したファイルは開きます。エラーなく読み込めたパーツは { $total } 個中 { $ok } 個です。
validacao-falhou = 独立したリーダーで結果を開けませんでした：{ $motivo }
val-achado-nao-abre = 修復したコピーは独立したリーダーで開けません：{ $motivo }
val-achado-erro = 独立したリーダーは修復したコピーを開きますが、エラーを報告しています：{ $motivo }
val-achado-partes = 独立したリーダーがエラーなく読み込めたのは、修復したコピーの { $total } 個中 { $ok } 個のパーツだけです。
val-achado-nada-lido = 独立したリーダーは修復したコピーを開きますが、パーツを 1 つも読み込めません。
val-achado-medida = 独立したリーダーは、ファイルが示す内容のうち一部しか修復したコピーから完全に読み込めません。
val-concl-nao-confirmado = 部分的な復元：独立したリーダーでは、修復したコピーが完全であることを確認できません。

## 修復エンジン

motor-zip = zip / 新形式の Office
motor-pdf = PDF
motor-ole2 = 旧形式の Office
motor-wav = WAV 音声
motor-mp3 = MP3 音声
motor-mp4 = MP4/MOV 動画
motor-jpeg = JPEG 写真
motor-png = PNG 画像
motor-gif = GIF 画像
motor-bmp = BMP 画像
motor-texto = テキストとデータ

## Zip：zip 診断の要約

zip-bytes-antes = zip の始まりの前に、関係のないデータが { $n } バイトあります。
zip-sem-indice = ファイル末尾の目次がなくなっています (ファイルが途中で切れたか、末尾が失われました)。
zip-indice-incompleto = ファイル末尾の目次が不完全です。{ $declaradas } 項目のうち { $lidas } 項目しか記載されていません。
zip-final-zerado = ファイルの末尾がゼロで埋まっています ({ $n } バイト)。
zip-resumo-saudavel = ファイルは正常です。
zip-resumo-reparavel = 完全に修復できます。
zip-resumo-parcial = 内容の一部を復元できます。
zip-resumo-irrecuperavel = 使える内容がありません。

## パーツの状態と判定

estado-integro = 正常
estado-com-erros = エラーあり
estado-parcial = 一部のみ
estado-perdido = 消失
estado-nao-conferido = 未確認
estado-refeito = 再作成
veredito-saudavel = 問題なし
veredito-reparavel = 修復可能
veredito-parcial = 部分的に復元可能
veredito-irrecuperavel = 修復不能
sinal-verde = 緑
sinal-amarelo = 黄
sinal-vermelho = 赤

## 元のファイルを開くときのエラー

erro-nao-encontrado = ファイルが見つかりません：{ $caminho }
erro-nao-e-arquivo = ファイルではありません：{ $caminho }
erro-leitura = 読み込みエラー：{ $erro }
erro-original-mudou = 作業中に元のファイルが変更されました (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = 作業中に別のプログラムが元のファイルを短くしました: { $caminho }
erro-caminho-longo = パスがシステムの上限を超えています：{ $caminho }
erro-leitura-arquivo = { $caminho } の読み込みエラー：{ $erro }

## レポート (.txt)

rel-titulo = TESSEL REPAIR - 修復レポート
rel-original = 元のファイル
rel-tamanho = サイズ
rel-resultado = 修復結果
rel-situacao = 状態
rel-sinal = 信号：{ $cor }
rel-situacao-nao-abre = { $situacao }。コピーは独立したリーダーで開けません
rel-situacao-erro = { $situacao }。独立したリーダーがコピーのエラーを報告しました
rel-situacao-partes = { $situacao }。独立したリーダーがエラーなく読み込めたのは、コピーの { $total } 個中 { $ok } 個のパーツだけです
rel-situacao-nada-lido = { $situacao }。独立したリーダーはコピーのパーツを 1 つも読み込めませんでした
rel-partes = パーツ
rel-contagem = 正常 { $integros }、エラーあり { $com_erros }、一部のみ { $parciais }、消失 { $perdidos }、未確認 { $nao_conferidos }、再作成 { $refeitos }
rel-recuperado = 復元
rel-recuperado-tudo = 内容の 100%
rel-recuperado-cerca = 内容の約 { $pct }%
rel-recuperado-desconhecido = ファイルに残っていた内容すべて (切れた部分の元のサイズは不明)
rel-errado = 見つかった問題
rel-partes-titulo = ファイルのパーツ
rel-passos = 作業の記録

## zip エンジン (新形式の Word・Excel・PowerPoint、ODF、EPUB、zip)

zip-analisando = { $tamanho } のデータを解析しています。
zip-assinatura-ok = ファイルの先頭に zip の署名 (PK) があります。
zip-sem-assinatura = ファイルが zip の署名で始まっていません。先頭が壊れている可能性があるため、残りの部分から内部ファイルを探します。
zip-final-zerado-diario = ファイルの末尾がゼロで埋まっています ({ $tamanho }、ファイルの { $pct }%)。ふつうは、保存やコピーが終わる前に止まったことを意味します。
zip-indice-ok = zip 末尾の目次は完全で、{ $n } 個のファイルが記載されています。
zip-indice-danificado = zip 末尾の目次はありますが壊れています。{ $declaradas } 個のファイルが記載されているのに、読めたのは { $lidas } 個だけです。
zip-indice-ausente = zip 末尾の目次が見つかりません。Windows などのプログラムがこのファイルを壊れていると言うのはこのためです。内部ファイルをそれぞれのヘッダーから探し出します。
zip-prefixo = zip 本体の前に { $tamanho } のデータがあります。
zip-anexo-pacote = 文書の終わりの後、バイト { $posicao } 以降に、別のファイル ({ $tipo } パッケージ) の { $tamanho } があります。文書の一部ではないので、コピーには含めません。
zip-preenchimento = zip の終わりの後に { $tamanho } のゼロがありますが、ディスクの最後のブロックを埋めているだけで、損傷ではありません。
zip-estranhos = 損傷した区間に別のファイル ({ $tipo } パッケージ、見つかった内部ファイル: { $n }) のデータがあります。文書の一部ではないので、コピーには含めません。
zip-sem-nome = 目次のファイル { $n } (名前が読めません)
zip-obs-sem-nome = 目次はこのファイルを数えていますが、目次からも走査からも見つかりませんでした
zip-varredura = 走査で内部ファイルのヘッダーが { $n } 個見つかりました。
zip-obs-alem-do-fim = 目次がファイルの末尾より後ろを指しています (失われた区間)
zip-pelo-indice = ヘッダーが壊れていたファイルをさらに { $n } 個、目次を使って見つけました。
zip-xml-fechado = { $nome }：XML が途中で切れています。開いたままのタグを閉じれば { $tamanho } を生かせます。
zip-obs-xml-fechado = 開けるように XML を閉じました
zip-obs-xml-inutil = 保存できた部分に使える XML がありません
zip-e-office = 内容から判断すると、新形式の Office 文書 (Word、Excel、PowerPoint) です。
zip-referencias-perdidas = { $nome }：失われたパーツを { $n } 個参照しています。このままでは Office が内容を読み取れないと報告するため、参照を取り除きます。
zip-obs-referencias = 失われたパーツへの参照を { $n } 個取り除きました
zip-peca-workbook = シートの一覧を持つブックの目次
zip-peca-content-types = 文書の種類の対応表
zip-peca-rels = 主な内容へのリンク
zip-peca-mimetype = ファイルの先頭にある文書の種類
zip-peca-manifesto = 文書の部分の一覧
zip-refazer-peca = { $nome } ({ $descricao }) がないか壊れています。これがないと Office はファイルを開かないため、作り直します。
zip-obs-refeito = 見つかったパーツから作り直しました ({ $descricao })
zip-concl-saudavel = zip は正常です。内部ファイル { $total } 個をすべて確認しました。
zip-concl-reparavel = 完全に修復できます。{ $total } 個中 { $integros } 個のファイルが正常で、作り直すのは構造だけです。
zip-concl-parcial = 一部を復元できます。正常 { $integros } 個、エラーあり { $com_erros } 個、一部のみ { $parciais } 個、消失 { $perdidos } 個 (データの約 { $pct }%)。
zip-concl-irrecuperavel = このファイルには使える内容が見つかりませんでした。
zip-obs-trecho-sumiu = データがあった区間がもう存在しません
zip-principal-perdido = { $nome } は失われました。文書の内容を収める部分なので、コピーにはその内容がありません。
zip-obs-senha = パスワードで保護されています。確認せずにそのままコピーしました
zip-obs-compressao = { $metodo } 圧縮にはまだ対応していません。そのままコピーしました
zip-obs-sem-crc = 確認に使う CRC がありません
zip-obs-crc-diferente = 最後まで読めましたが、内容が元と一致しません (CRC が異なります)
zip-obs-acaba-no-comeco = データが始まってすぐに終わっています
zip-obs-cortado = この項目の途中でファイルが切れています。前半部分を保存しました
zip-obs-ilegivel = データが途中から読めなくなります ({ $erro })。その前までを保存しました
zip-gravando = 修復したファイルを書き込んでいます：{ $caminho }
zip-item-perdido = { $nome }：失われたため含めません ({ $motivo })。
zip-item-salvo = { $nome }：{ $tamanho } を保存 — { $obs }。
zip-item-nota = { $nome }：{ $obs }。
zip-obs-juntas = { $obs }。{ $mais }
zip-obs-outro-nome = パッケージはこのファイルの名前を2か所に持っていて、その一方が壊れています。もう一方は「{ $nome }」です
zip-validacao-ok = 独立したリーダーで確認しました。zip は開き、内部ファイル { $total } 個すべてをエラーなく読み込めます。
zip-validacao-parcial = zip は開きます。エラーなく読み込めた内部ファイルは { $total } 個中 { $ok } 個で、残りは最後まで読み込めませんでした。
zip-validacao-falhou = 書き込んだファイルを独立したリーダーで開けませんでした：{ $erro }
deflate-parou = deflate ストリームの処理が進まなくなりました
deflate-invalido = 不正な deflate：{ $erro }
deflate-erro-distancia = 繰り返しの参照先がデータの先頭より前を指しています
deflate-erro-bloco-guardado = 非圧縮ブロックの長さが壊れています
deflate-erro-tipo-bloco = 圧縮ブロックの種類が存在しないものです
deflate-erro-tabela = ブロックの符号表が壊れています
deflate-erro-codigo = ブロックの符号表にない符号があります
deflate-erro-dicionario = データが添付されていない辞書を必要としています
deflate-erro-generico = 圧縮データが壊れています
tamanho-desconhecido = サイズ不明
zip-obs-dados-de-outro = このファイルのデータはパッケージ内の別のファイルのデータの中にあります。コピーしませんでした
zip-sobrepostos = ほかのファイルのデータを指している内部ファイルが { $n } 個あります。コピーが際限なく大きくならないよう、コピーしませんでした。
zip-bomba = このパッケージは、この大きさのファイルに収まるはずの量をはるかに超えて展開されます (圧縮爆弾)。コピーを書き込まずに中止しました。

## PDF エンジン

pdf-examinando = PDF を調べています（{ $tamanho }）。
pdf-cabecalho = PDF のヘッダー（バージョン { $versao }）が見つかりました。
pdf-bytes-antes = PDF の先頭より前に余分なバイトが { $n } バイトあります。
pdf-sem-cabecalho = ヘッダー "%PDF" がありません。それでもオブジェクトを探します。
pdf-varredura = 走査：ファイル内に { $n } 個のオブジェクトが見つかり、そのうち { $problemas } 個に問題があります。
pdf-criptografado = この PDF は保護（暗号化）されています。データは展開せず、そのまま保持します。
pdf-objeto-problema = オブジェクト { $num }：{ $obs }。
pdf-nada = このファイルには使える PDF オブジェクトが見つかりませんでした。
pdf-sem-paginas = ばらばらのオブジェクトは見つかりましたが、ページがありません。PDF を組み立てられません。
pdf-pagina = ページ { $n }
pdf-concl-nenhuma = この PDF には復元できるページがありません。
pdf-concl-saudavel = PDF は正常です：{ $total } ページ、構造を確認済み。
pdf-concl-reparavel = 完全に修復できます：{ $total } ページすべてが無傷で、作り直す必要があるのは構造だけです。
pdf-concl-parcial = 部分的な復元：{ $total } ページ中 { $integras } ページが無傷、{ $parciais } ページは一部が欠け、{ $perdidas } ページは失われています。
pdf-sem-startxref = PDF の末尾がありません（"startxref" なし）：ファイルが途中で切れたか、保存が完了しませんでした。
pdf-sem-eof = 終了マーク "%%EOF" がありません。
pdf-xref-ilegivel = PDF の末尾にある表の位置が読めません。
pdf-xref-fora = 位置表が PDF の示す場所にありません（バイト { $pos }）。
pdf-xref-errada = 位置表が誤っています：{ $total } 個中 { $erradas } 個のオブジェクトが表の示す場所にありません。
pdf-xref-ok = 位置表を確認しました：{ $n } 個のオブジェクトが正しい場所にあります。
pdf-obs-fluxo-cortado = ストリームが途中で切れています：{ $total } のうち { $salvos } を保存
pdf-obs-dicionario = 辞書が読めません
pdf-obs-dicionario-resgatado = 辞書が壊れています: まだ読める部分を残しました
pdf-obs-objeto-cortado = オブジェクトが途中で切れています
pdf-pacote-nao-suportado = オブジェクトパッケージ { $num } は対応していない圧縮方式です。
pdf-obs-pacote-cortado = 途中で切れた圧縮パッケージの中にありました
pdf-obs-pacote-danificado = 破損した圧縮パッケージの中にありました。値に誤った部分が含まれている可能性があります
pdf-obs-valor-cortado = パッケージ内で値が切れています
pdf-pacotes = 圧縮されたオブジェクトパッケージを { $pacotes } 個開きました：{ $n } 個のオブジェクト。
pdf-catalogo-varredura = トレーラーがカタログを指していません。走査でカタログを見つけました。
pdf-catalogo-refeito = PDF のカタログがなくなっていたため、作り直しました。
pdf-arvore-refeita = ページツリーが壊れていたため、見つかった { $n } ページで作り直しました。
pdf-obs-trocado-vazio = 失われたオブジェクト、空のものに置き換え
pdf-buracos = PDF 内で参照されているオブジェクトが { $n } 個なくなっています（テキスト、画像、フォント）。代わりに空のものを置きました。
pdf-obs-pagina-sumiu = ページのオブジェクトがなくなっています
pdf-obs-conteudo-sumiu = ページの内容がなくなっています
pdf-obs-conteudo-parcial = ページの内容の一部が失われています
pdf-vazio = ファイルが空です（0 バイト）。復元できる PDF はありません。
pdf-nao-e-pdf = PDF ではないようです。「%PDF」ヘッダーも PDF オブジェクトもありません。名前の違う別の種類のファイルかもしれません。
pdf-senha = この PDF はパスワードで保護されています。パスワードがないと内容を読むことも、確認することも、修復することもできません。元のプログラムでパスワードを入れて開き、保護のないコピーを保存してください。
pdf-conteudo-danificado = 壊れていたページ内容ストリーム: { $n } 個。それぞれまだ読める部分を残しました。
pdf-conteudo-limite = 読み取りの上限を超える内容を持つページ: { $n } ページ。確認していません。
pdf-obs-conteudo-limite = 内容が読み取りの上限を超えています（未確認）
pdf-concl-parcial-limite = 一部を復元: { $total } ページ中 { $integras } ページが完全、{ $parciais } ページが一部欠落、{ $perdidas } ページが消失、{ $alem } ページは読み取りの上限を超えていて未確認です。
pdf-conferencia-sem-paginas = リーダーはコピーを開きましたが、ページが一つも見つかりませんでした
pdf-conferencia-referencias = { $n } ページ目が参照する内容ストリームが読み取りの上限（{ $limite }）を超えています
pdf-conferencia-bytes = { $n } ページ目の内容は展開すると読み取りの上限を超えます
pdf-outro-documento = この PDF の終わりの後ろに、別の PDF が丸ごとくっついています（{ $tamanho }）。別のファイルなので、コピーには含めていません。
pdf-recursos-danificados = ページが使う画像・フォントなどのデータが壊れています: { $n } 個。それぞれ、まだ読める部分を残しました。
pdf-objetos-alheios = 別の PDF のオブジェクトがこのファイルの途中に書き込まれています: { $n } 個。このファイルのものではないので、除外しました。

## 旧形式の Office エンジン (doc, xls, ppt, msg)

ole2-planilha-padrao = Sheet{ $n }
ole2-obs-setor-livre = チェーンが空きとされたセクターを指しています
ole2-obs-voltas = チェーンが循環しています (セクターの重複)
ole2-obs-setor-fora = セクター { $setor } は表の範囲外です
ole2-obs-sequencia = { $problema }。最初のセクターから順に読みました (入れ替わった部分があるかもしれません)
ole2-obs-corrente-curta = チェーンが短すぎます
ole2-obs-acaba-antes = ファイルが途中で終わっています: { $total } 中 { $lido }
ole2-obs-fora-do-arquivo = データの一部がファイルの外にありました
ole2-examinando = 旧形式の Office 文書を調べています ({ $tamanho })。
ole2-parte-problema = { $nome }：{ $obs }。
ole2-conteiner-falhou = 新しいコンテナーを組み立てられませんでした: { $erro }
ole2-concl-nada = この文書には使える内容がありません。
ole2-concl-saudavel = 文書は正常です。内部パーツ { $total } 個をすべて確認しました。
ole2-concl-reparavel = 完全に修復できます。内容はそろっており、作り直すのは構造だけです。
ole2-concl-parcial = 部分的な復元: 完全 { $integras } 個、エラーの可能性あり { $com_erros } 個、不完全 { $parciais } 個、消失 { $perdidas } 個。
ole2-pequeno = 旧形式の Office 文書としては小さすぎるファイルです。
ole2-assinatura = ファイル先頭のシグネチャが壊れています。それでも読んでみます。
ole2-setor-invalido = ヘッダーのセクターサイズが不正です ({ $valor })。512 を使います。
ole2-fat-incompleta = セクター表 (FAT) が不完全です: { $total } 個中 { $lidas } 個。
ole2-fat-fora = セクター表の { $n } 個の断片がファイルの外にありました (ファイルが途中で切れています)。
ole2-cortado = ファイルが途中で切れているようです。使用中のセクター { $n } 個が末尾より後ろにあります。
ole2-diretorio-danificado = 内部ディレクトリが壊れています: { $problema }。
ole2-diretorio-achado = ファイル全体を探してディレクトリを見つけました。
ole2-diretorio-sumiu = 内部ディレクトリがなくなっています。文書の各パーツがどこから始まるのか分かりません。
ole2-diretorio-lido = ディレクトリを読みました: { $n } 項目。
ole2-mini-danificado = 小さなパーツのブロックが壊れています: { $problema }。
ole2-minifat-danificada = 小さなパーツの表が壊れています: { $problema }。
ole2-orfas = ディレクトリのツリーから外れていたパーツ { $n } 個を再利用しました。
ole2-obs-sem-dados = データなし
ole2-sem-1table = Word の表 (1Table) がありません。Word で開けないかもしれませんが、テキストは保存できます。
ole2-sem-current-user = PowerPoint のパーツ「Current User」がありません。
ole2-tipo-word = Word 文書
ole2-tipo-excel = Excel ブック
ole2-tipo-powerpoint = PowerPoint プレゼンテーション
ole2-tipo-outlook = Outlook メッセージ
ole2-tipo-documento = 文書
ole2-reconhecido = 認識した内容: { $tipo }。
ole2-parte-planilha = シート「{ $nome }」
ole2-obs-celulas = { $n } 個のセルを保存しました (値のみ、書式と数式なし)
ole2-concl-xlsx = ブックの構造は失われましたが、{ $planilhas } 枚のシートの { $celulas } 個のセルを新しいブック (.xlsx) に書式なしで保存しました。
ole2-sufixo-dados = 復元したデータ
ole2-sufixo-texto = 復元したテキスト
ole2-parte-texto = 文書のテキスト
ole2-obs-paragrafos = { $n } 個の段落を保存しました (書式と画像なし)
ole2-concl-docx = 文書の構造は失われましたが、テキスト ({ $n } 段落) を新しい文書 (.docx) に書式なしで保存しました。
ole2-concl-nada-texto = この文書には構造も読めるテキストも残っていません。
ole2-obs-trechos = { $n } 個のテキスト断片を書式なしで保存しました
ole2-concl-txt = 文書の構造は失われましたが、読めるテキスト断片を .txt ファイルに保存しました。
ole2-obs-leitura-demais = ディレクトリがファイルに収まる以上のデータを指しているため、このパーツは除外しました
ole2-obs-continuacao = { $problema }。チェーンをたどれるところまで読み、その後は続くセクターから読みました（順序が入れ替わった箇所があるかもしれません）
ole2-entradas-perdidas = ディレクトリが示す { $n } 個のパーツは、どのセクターにも残っていないため失われました。
ole2-parte-entrada = ディレクトリ項目 { $id }
ole2-obs-entrada-perdida = このディレクトリ項目はどのセクターにも残っていません
ole2-nomes-consertados = 壊れていたパーツ名 { $n } 個を修正しました。
ole2-sem-principal = 文書の本体パーツがありません。コンテナーだけでは何も表示されないため、ファイルのバイトから内容を探しました。
ole2-principal-danificado = 本体パーツ「{ $nome }」が破損しています。ファイルのバイトから見つかった内容のほうが多く得られます。
ole2-prefixo = 文書の先頭の前に { $tamanho } の別のデータがあります。それは除外しました。
ole2-protegido = この文書はパスワードで保護されています。コピーも同じパスワードを求めます。
ole2-concl-protegido = この文書はパスワードで保護されています。パスワードがなければ、暗号化された内容は読むことも救出することもできません。
ole2-concl-outro-tipo = このファイルは旧形式の Office 文書ではありません。内容は別の種類（{ $tipo }）です。
ole2-concl-nao-conferido = コピーは作成しましたが、独立した読み取りで読めたのは { $total } 個中 { $ok } 個のパーツだけでした。
ole2-obs-registros = 内容そのもののレコードがつながっていません。読み取りソフトで文書が表示されない可能性があります
ole2-fat-achada = ファイル全体を探して、セクター表の断片を { $n } 個見つけました。
ole2-corte-mini = ヘッダーでは小さなパーツの上限が { $valor } バイトとなっていますが、パーツの配置は上限 4096 を示しているため、4096 を使いました。

## 音声と動画 (共通)

val-sem-trilha-audio = 音声トラックがありません
val-audio-ilegivel = 音声をまったく読み取れませんでした
parte-som = 音声 (0:00～{ $fim })
audio-concl-parcial = { $tempo } の音声を救出できます。

## WAV エンジン

wav-examinando = WAV 音声を調べています ({ $tamanho })。
wav-zerado = ファイル全体がゼロで埋まっています。復元できる音声はありません。
wav-riff = ファイルの先頭 ("RIFF/WAVE") が壊れています。
wav-tamanho-zerado = ヘッダーの全体サイズがゼロになっています (録音が中断されました)。
wav-tamanho-diferente = ヘッダーの全体サイズ ({ $declarado }) がファイル ({ $real }) と一致しません。
wav-lixo-entre-blocos = ブロックの間に { $tamanho } の不明なデータがあったため、読み飛ばしました。
wav-formato-zerado = 形式ブロックがゼロで埋まっています。CD (44.1 kHz、16 ビット、ステレオ) とみなします。
wav-formato-estragado = 形式ブロックが壊れています (値が音声を表していません)。CD (44.1 kHz、16 ビット、ステレオ) とみなします。
wav-amostra-corrigida = ヘッダーにあるサンプルごとのサイズが間違っていたため、修正しました。
wav-subformato-corrigido = 拡張ヘッダーの音声の種類が壊れていたため、修正しました。
wav-taxa-corrigida = ヘッダーのサンプリングレートと毎秒のバイト数が一致しません。音声は { $taxa } Hz として読み取りました。
wav-sem-formato = 音声の形式を示すブロックがなくなっています。CD (44.1 kHz、16 ビット、ステレオ) とみなします。
wav-formato = 形式：{ $taxa } Hz、{ $bits } ビット、{ $canais } チャンネル{ $pcm }。
wav-sem-data = 音声ブロックの目印がなくなっています。ヘッダーの終わりから音声を読みました。
wav-data-zerado = ヘッダーの音声サイズがゼロになっています (録音が中断されました)。
wav-cortado = ファイルが途中で切れています。ヘッダーでは { $prometido } の音声があるはずですが、{ $real } しかありません。
wav-sem-som = このファイルには音声が記録されていません。
wav-obs-faltam = 末尾の約 { $tempo } が欠けています
wav-obs-presumido = 形式は推定です。音声が速すぎたり雑音になったりする場合は、元の形式が異なっていました
wav-concl-saudavel = 音声は正常です：{ $tempo } の音声。
wav-concl-reparavel = 完全に修復できます：{ $tempo } の音声。作り直すのはヘッダーだけです。
wav-sete-bits = 音声のすべてのバイトが最上位ビットを失っています (7 ビット転送)。すべてのサンプルが歪んでおり、元に戻せません。
wav-crlf = 音声がテキストモードでコピーされ、LF がすべて CR LF に変わっています。{ $tempo } 以降のサンプルはずれて歪んでいます。
wav-obs-sete-bits = すべてのサンプルが最上位ビットを失っています
wav-concl-sete-bits = コピーには { $tempo } の音声がありますが、すべて歪んでいます (7 ビット転送)。元のままの部分はありません。
validacao-som-ok = 独立したリーダーで確認しました: { $tempo } の音声がエラーなくデコードされます。
validacao-som-parcial = 修復したファイルは開けます。{ $total } のうち { $ok } の音声がエラーなくデコードされます。
parte-som-trecho = 音声 ({ $inicio }～{ $fim })
obs-quadros = { $n } フレーム

## MP3 エンジン

mp3-examinando = MP3 の音楽を調べています ({ $tamanho })。
mp3-etiqueta-ok = 曲名・アーティスト・ジャケットのタグは無事です ({ $tamanho })。
mp3-etiqueta-ruim = 先頭のタグ (曲名・アーティスト・ジャケット) が壊れていて再生ソフトの妨げになるため、取り除きます。
mp3-nada = このファイルには MP3 の音声区間が見つかりませんでした。
mp3-concl-so-etiquetas = このファイルにはタグ (曲名・アーティスト・ジャケット) しかなく、MP3 の音声はありません。
mp3-concl-camada-reservada = このファイルの音声フレームは、ヘッダーに予約済みの (存在しない) MPEG レイヤーを記しています。どのプレーヤーもデコードできず、正しいレイヤーが何だったかも分かりません。
mp3-lixo-antes = 音楽の始まりより前に { $tamanho } の不明なデータがありました。
mp3-comeco-zerado = ファイルの先頭の音声があった部分がゼロになっています ({ $tamanho })。最初の約 { $tempo } が失われました。
mp3-preenchimento = 最後のフレームの後に { $tamanho } のゼロ (音声ではない埋め草) がありました。取り除きました。
mp3-formato = MPEG { $versao } レイヤー { $camada }、{ $taxa } Hz。
mp3-trecho-estragado = { $tempo } に壊れた区間があります。音声はその部分を飛ばして続きます。
mp3-lixo-fora = 壊れたデータ { $tamanho } は含めません。
mp3-parte-estragados = 壊れた区間
mp3-parte-danificados = 壊れたフレーム（そのまま残しました）
mp3-obs-sem-som = 使える音声なし
mp3-parte-fim = 切れた音声の末尾
mp3-obs-fim-desconhecido = 音声の長さを示す情報がファイルにありません
mp3-cortado = ファイルがフレームの途中で終わっています (コピーまたはダウンロードの中断)。末尾が欠けている可能性があります。
mp3-concl-saudavel = 音楽は正常です：{ $tempo } の音声。
mp3-concl-reparavel = 完全に修復できます：{ $tempo } の音声。
mp3-concl-parcial-trechos = { $tempo } の音声を救出できます。壊れた区間は含めません。
mp3-concl-parcial-final = { $tempo } の音声を救出できます。ファイルの末尾は切れていました。
mp3-duracao-corrigida = ファイルに記録された再生時間が間違っていたため (再生ソフトに誤った時間が表示されます)、修正しました。

## MP4/MOV エンジン

mp4-lixo-entre = 動画の部分と部分の間に { $tamanho } の余計なデータがありました。取り除きました。
mp4-offsets-deslocados = サンプルの位置は動画の本当の先頭（{ $tamanho } 先）から数えられています。コピーでは修正しました。
mp4-amostras-danificadas = { $nome } トラックには中身が壊れたフレーム（ゼロ埋めまたは上書き）が { $n } 個あります。そのままコピーしたため、映像や音に乱れが出ます。
mp4-obs-danificadas = 壊れたフレーム: { $total } 個中 { $ruins } 個
mp4-concl-danificado = { $tempo } の動画を救えますが、一部のフレームは中身が壊れていて、映像や音に乱れが出ます。
mp4-lixo-fim = ファイルの末尾に { $tamanho } の余計なデータがあります。取り除きました。
mp4-outro-arquivo = 動画の後ろに別のファイル（{ $tamanho }）が付け足されています。動画の一部ではないため、除外しました。
mp4-mdat-corrigido = 動画のデータボックスのサイズが間違っていました (録画の中断)。修正しました。
mp4-trilha-video = 映像
mp4-trilha-som = 音声
mp4-trilha-legenda = 字幕
mp4-trilha-dados = データ
mp4-examinando = 動画を調べています ({ $tamanho })。
mp4-sem-mdat = このファイルには動画のデータ (「mdat」ボックス) が見つかりませんでした。
mp4-moov-cortado = 動画の目次 (末尾にある「moov」ボックス) が途中で切れています。
mp4-moov-sumiu = 動画の目次 (「moov」ボックス) がありません。録画が中断されると起こります (バッテリー切れ、カードがいっぱい、電話の電源が切れた など)。
mp4-parte-dados = 映像と音声のデータ
mp4-obs-sem-indice = フレームはファイルの中にありますが、目次がないとそれぞれの始まりがわかりません
mp4-concl-sem-indice = 動画のデータは残っていますが、目次がありません。作り直すには同じ機器・同じ設定で録画した参照用の動画が必要です。この機能は今後のバージョンで提供します。
mp4-moov-ilegivel = 動画の目次が読み取れません。
mp4-obs-tabela-ilegivel = フレーム表が読み取れません。そのままコピーしました
mp4-parte-trilha = { $nome } (0:00 から { $fim } まで)
mp4-obs-quadros-faltam = { $total } フレーム中 { $boas } フレーム。末尾の { $tempo } が欠けています
mp4-cortado = ファイルが途中で切れています。目次にあるフレームの一部がファイルにありません。
mp4-tabelas-incoerentes = トラック「{ $nome }」のフレーム表どうしが合っていません (件数が表の中身より多くなっています)。実際に書かれているフレームだけで表を作り直しました。
mp4-tabelas-desencontradas = トラック「{ $nome }」のフレーム表どうしが合っていません。各フレームの位置が分からないため、このトラックはそのままコピーしました。
mp4-concl-saudavel = 動画は正常です。長さは { $tempo } です。
mp4-concl-reparavel = 完全に修復できます。動画 { $tempo } 分です。
mp4-concl-parcial = ファイルが切れた位置まで、動画 { $tempo } 分を救えます。
mp4-concl-parcial-trilha = { $tempo } 分の動画を救えます。1 つのトラックの目次が壊れているため、そのトラックは確認せずにそのままコピーしました。
mp4-parte-fragmentos = 動画の断片 { $n } 個
mp4-fragmento-cortado = 動画の最後の断片が途中で切れているため、含めません (末尾の数秒)。
mp4-fragmento-aparado = 動画の最後の断片が途中で切れていました。{ $total } フレームのうち、ファイル内で完全な { $boas } フレームを残しました。
mp4-parte-ultimo = 最後の断片
mp4-obs-cortado = 途中で切れています
mp4-concl-frag-saudavel = 動画は正常です。断片は { $n } 個です。
mp4-concl-frag-nada = 完全な動画の断片が一つもありません。
mp4-concl-nada-lido = 動画のどの部分も読み取れませんでした。保存できるものはありません。
mp4-concl-frag-parcial = 動画の断片を { $n } 個救えます。
val-mp4-sem-moov = 結果の中に動画の目次が見つかりません
val-mp4-moov-ilegivel = 動画の目次が読み取れなくなりました
val-mp4-sem-quadros = 動画にフレームが一つもありません
mp4-validacao-ok = 独立したリーダーで確認しました。ファイルは開き、すべてのフレーム（{ $n }）がエラーなくデコードできます。
mp4-validacao-parcial = 修復したファイルは開きます。エラーなくデコードできたフレームは { $total } 個中 { $ok } 個です。

## 画像 (共通)

val-imagem-sem-pixels = 画像にピクセルがありません
val-jpeg-linhas-alem-dos-dados = 写真は { $total } 行あると宣言していますが、データに収まる量を超えています。最初の { $linhas } 行だけを読みました
dimensoes = { $largura } x { $altura } ピクセル
parte-imagem = 画像 ({ $dims })
obs-linhas = { $total } 行中 { $linhas } 行
imagem-concl-saudavel = 画像は正常です ({ $dims })。
imagem-concl-reparavel = 画像は完全に修復できます ({ $dims })。
imagem-curta = ファイルは { $tamanho } しかなく、画像を含むには小さすぎるため、救出できるものはありません。

## BMP エンジン

bmp-examinando = BMP 画像を調べています ({ $tamanho })。
bmp-cabecalho = BMP 画像のヘッダーが壊れています。
bmp-assinatura = 先頭の「BM」署名が壊れていたため、修正しました。
bmp-posicao = ヘッダー内のピクセルの位置が誤っていたため、修正しました。
bmp-cortada = 画像が途中で切れています。{ $total } 行中 { $linhas } 行がファイルにあり、残りは黒になります。
bmp-tamanho = ヘッダー内のファイルサイズが誤っていたため、修正しました。
bmp-planos = ヘッダーのカラープレーン数が誤っていたため、修正しました。
bmp-rle-estragado = 画像の圧縮データが壊れています (連続データが行の終わりを越えています)。それ以降のピクセルは失われます。
bmp-rle-incompleto = 画像の圧縮データが壊れているか途中で切れています。{ $total } 行中 { $linhas } 行しか読めず、残りはパレットの最初の色になります。
bmp-cores-demais = ヘッダーには { $cores } 色を使うとありますが、1 ピクセルあたり { $bits } ビットで表せる数を超えています。修正しました。
bmp-embutida = この BMP 画像には JPEG または PNG の画像が入っていますが、ここではどのリーダーも復号できません。確認せずにそのままコピーしました。
bmp-concl-embutida = ファイルはそのまま保存できますが、画像を確認できませんでした ({ $dims })。
bmp-concl-parcial = ファイルに残っている部分の画像を救出できます ({ $dims })。
bmp-dimensoes-invalidas = BMP 画像のヘッダーでは大きさが { $largura } x { $altura } ピクセルとなっていますが、これはあり得ない値です。正しい大きさがなければ画像を描けません。
bmp-compressao-invalida = BMP 画像のヘッダーが存在しない圧縮方式 ({ $codigo }) を示しています。これがなければピクセルを読めません。
bmp-bits-invalidos = BMP 画像のヘッダーが 1 ピクセルあたり { $bits } ビットという存在しない値を示しています。これがなければピクセルを読めません。
bmp-rle-bits = BMP 画像のヘッダーは 1 ピクセルあたり { $bits } ビットのランレングス圧縮を示していますが、この組み合わせを読めるプログラムはありません。これではピクセルを読めません。
bmp-bits-sem-leitor = BMP 画像のヘッダーは 1 ピクセルあたり { $bits } ビットを示しています。これは画像プログラムが読まないまれな形式のため、ピクセルを確認できません。
bmp-altura-impossivel = ヘッダーでは画像は { $total } 行ですが、ファイルには 1 行分のデータすらありません。壊れているのはヘッダーで、表示できるものは残っていません。
bmp-altura-corrigida = ヘッダーでは画像は { $total } 行でしたが、ファイルには { $linhas } 行しかありません。壊れていたのはヘッダーで、高さを修正しました。
bmp-crlf = 画像がテキストモードで転送され、改行の前ごとに 1 バイトが加わってピクセルがずれていました。挿入された { $tamanho } を取り除きました。
bmp-zeros-fim = 画像の終わりの後ろにあった { $tamanho } のゼロ (ディスクやコピーが残した埋め草) を取り除きました。
bmp-outro-arquivo = 画像の終わりの後ろに別のファイルのデータが { $tamanho } あります。画像の一部ではないため除外しました。
bmp-bytes-inseridos = ファイルがヘッダーの示す長さより { $tamanho } 長くなっています。どこかにバイトが挿入されており、その後ろのピクセルはずれています。
bmp-obs-deslocados = 不明な位置から後ろのピクセルがずれている

## GIF エンジン

gif-examinando = GIF 画像を調べています ({ $tamanho })。
gif-comeco = GIF 画像の先頭が壊れています。
gif-lixo-antes = GIF 画像の先頭の前に { $tamanho } の不明なデータがありました。取り除きました。
gif-parte-quadros = 完全なフレーム { $n } 枚 ({ $dims })
gif-parte-ultimo = 最後のフレーム
gif-obs-cortado = 途中で切れています: 上の部分だけが表示されます
gif-lixo = 最後のフレームの後に不明なデータがあったため、取り除きました。
gif-sem-fim = 画像が途中で切れて、終わりの印が失われています。
gif-concl-nada = 画像のフレームを 1 枚も救出できませんでした。
gif-concl-saudavel = 画像は正常です ({ $dims }、{ $n } フレーム)。
gif-concl-reparavel = 完全に修復できます ({ $dims }、{ $n } フレーム)。
gif-concl-parcial = 完全なフレーム { $n } 枚と最後のフレームの一部を救出できます。
gif-quadro-descartado = 最後のフレームは早い位置で切れていて救出できないため、含めませんでした。
gif-parte-estragados = データが壊れたフレーム: { $n }
gif-obs-estragados = 読めたところまで救出し、残りは空白
gif-quadros-estragados = いくつかのフレームのデータが途中で壊れています (フレーム数: { $n })。それぞれ読めたところまで救出し、残りは空白にしました。
gif-quadros-perdidos = いくつかのフレームは先頭から壊れていたため、含めませんでした (フレーム数: { $n })。
gif-concl-estragados = 画像は救出できますが、完全ではありません (完全なフレーム: { $n }、壊れたフレーム: { $estragados })。
gif-quadros-nao-conferidos = 大きく高圧縮のフレームはこの検査では復号していません (フレーム数: { $n })。修復時の確認ではすべて読み取ります。
gif-tela-vazia = 画像の画面に幅または高さがありません。どのプログラムもフレームを表示しません。
gif-concl-tela-vazia = フレームは保存されました（フレーム数: { $n }）が、画像の画面に大きさがないため、プログラムでは表示されません。
gif-tela-refeita = 画像の先頭 (画面の大きさと全体のパレット) がゼロで埋められていました。各フレームが独自のパレットを持つため、フレームから画面を { $dims } で作り直しました。
gif-tela-refeita-cinza = 画像の先頭 (画面の大きさと全体のパレット) がゼロで埋められていました。フレームから画面を { $dims } で作り直し、独自のパレットを持たないフレームはグレーの濃淡で表示されます。
gif-concl-tela-refeita = フレームは作り直した画面 ({ $dims }) に保存されました (フレーム数: { $n }) が、画像の先頭は失われました。
gif-obs-descartado = 早い位置で切れたため除外
gif-concl-perdido-no-corte = 完全なフレームは保存できます (フレーム数: { $n }、{ $dims }) が、画像が切れていて次のフレームは失われました。

## PNG エンジン

png-examinando = PNG 画像を調べています ({ $tamanho })。
png-modo-texto = 先頭の署名がテキストモードの転送で書き換えられています。画像のほかの部分も書き換えられている可能性があります。
png-assinatura = 画像の先頭の署名が壊れています。
png-lixo = ブロックの間にあった { $tamanho } の不明なデータを読み飛ばしました。
png-bloco-opcional = 任意ブロック「{ $bloco }」が壊れていたため、取り除きました。
png-crc = チェック値 (CRC) が誤っているブロックが { $n } 個あります。多くのプログラムはこのために画像を受け付けません。
png-sem-ihdr = 画像のサイズと色を示すブロック (IHDR) がありません。
png-concl-sem-ihdr = ヘッダーがないため、画像の描き方がわかりません。
png-ihdr-invalido = 画像のサイズと色を示すブロック (IHDR) に、PNG 画像としてありえない値が入っています。
png-paleta-a-mais = 余分な、または位置の誤ったパレット (PLTE) があり、プログラムに拒否されるため取り除きました。
png-bloco-critico = { $bloco } ブロックは必須とされていますが、どのプログラムも知らないため画像が拒否されます。取り除きました。
png-concl-sem-paleta = パレットがないため、画像の色がわかりません。
png-sem-paleta = この画像はパレットの色でできていますが、パレット (PLTE) がないか壊れています。
png-sem-pixels = 画像にピクセルデータがありません。
png-sem-fim = 画像の終わりの印がありません (ファイルが途中で切れています)。
png-estragado-comeco = 画像データが先頭から壊れていて、ほとんど読めませんでした。
png-concl-nada = 画像の見える部分は何も残っていません。
png-cortada = 画像が途中で切れています。{ $total } 行中およそ { $linhas } 行がファイルにあり、残りは黒または透明になります。
png-fim-comprimido = 圧縮データの終わり方が正しくありませんが、ピクセルはすべてそろっています。
png-dados-estragados = 画像のデータが壊れています (ブロックのチェック値が一致しません)。信頼できるのは { $total } 行中最初の { $linhas } 行だけで、その下は乱れたり黒く表示されたりすることがあります。
png-dimensoes-corrigidas = ヘッダーの寸法が画像のデータと合っていなかったため、{ $dims } に修正しました。
png-concl-parcial = 画像の上の部分を救出できます ({ $dims })。
png-zeros-fim = 画像の終わりの後ろにあった { $tamanho } のゼロ (ディスクやコピーが残した埋め草) を取り除きました。
png-outro-arquivo = 画像の終わりの後ろに別のファイル ({ $tipo }) のデータが { $tamanho } あります。画像の一部ではないため除外しました。
png-dados-depois = 画像の終わりの後ろに { $tamanho } の不明なデータがありました。除外しました。
png-quadros-perdidos = ファイル内で完全なアニメーションのフレーム: { $total } 中 { $n }。残りは失われており (ファイルの切断または破損)、除外しました。
png-parte-animacao = アニメーション ({ $dims })
png-obs-quadros = { $total } フレーム中 { $n }
png-concl-quadros = アニメーションの { $total } フレーム中 { $n } フレームを保存できます ({ $dims })。

## JPEG エンジン

jpeg-bloco-exif = カメラ情報 (EXIF)
jpeg-bloco-jfif = JFIF ヘッダー
jpeg-bloco-icc = カラープロファイル
jpeg-bloco-photoshop = Photoshop 情報
jpeg-bloco-comentario = コメント
jpeg-bloco-app = 追加データ APP{ $n }
jpeg-bloco-outro = ブロック { $codigo }
jpeg-examinando = JPEG 写真を調べています ({ $tamanho })。
jpeg-sem-comeco = 写真の先頭 (デコードの仕方を示す表) が失われています。作り直すには同じカメラで撮った参照用の写真が必要です。この機能は今後のバージョンで提供されます。
jpeg-concl-sem-comeco = このファイルに写真の先頭が見つかりませんでした。
jpeg-lixo-antes = 写真の先頭の前に { $tamanho } の不明なデータがありました。
jpeg-lixo-pulado = 不明なデータ { $tamanho } を読み飛ばしました。
jpeg-bloco-estragado = { $bloco } のブロックが壊れていて、多くのプログラムが写真を受け付けない原因になるため、取り除きました。
jpeg-obs-retirado = 壊れていたため取り除きました
jpeg-sem-tabelas = 写真のデコードの仕方を示す表がありません。作り直すには同じカメラで撮った参照用の写真が必要です。この機能は今後のバージョンで提供されます。
jpeg-concl-sem-tabelas = 先頭の表がないため、写真をデコードできません。
jpeg-sem-varredura = 写真にはテーブルとヘッダーがありますが、その後に画像データがありません。
jpeg-concl-sem-varredura = 保存できる画像がありません。写真は画像データの前で終わっています。
jpeg-sem-huffman = 写真に独自のハフマン表がありません (ビデオカメラではよくあることです)。
jpeg-zeros-fim = 写真の終わりの後にあった { $tamanho } のゼロを取り除きました。
jpeg-cortada = 写真が途中で切れています (コピーの中断)。下の部分が灰色に見えることがあります。
parte-foto = 写真 ({ $dims })
jpeg-obs-baixo = 下の部分が欠けています
jpeg-concl-saudavel = 写真は正常です ({ $dims })。
jpeg-concl-reparavel = 写真は完全に修復できます ({ $dims })。
jpeg-concl-parcial = 写真の上の部分を救出できます ({ $dims })。
jpeg-huffman-estragada = ハフマンテーブル (写真の復号方法を示すもの) が壊れています。標準テーブルに置き換えたため、写真の色や形が正しく表示されないことがあります。
jpeg-obs-huffman = 標準テーブルで復号
jpeg-concl-huffman = 壊れたテーブルの代わりに標準テーブルを使えば写真を開けますが、色や形が正しく表示されないことがあります ({ $dims })。
jpeg-quantizacao-padrao = 量子化テーブル (写真の細部と色の強さを決めるもの) がゼロで埋められていたか、失われていました。代わりに標準テーブルを入れたため、写真の色とコントラストはおおよそのものになります。
jpeg-obs-quantizacao = 色はおおよそ (標準テーブル)
jpeg-concl-quantizacao = 失われたテーブルの代わりに標準テーブルを使えば写真を開けますが、色とコントラストはおおよそのものになります ({ $dims })。
jpeg-segmento-estragado = 写真の { $codigo } ブロックが壊れており、その後ろはどのプログラムも読めません。写真はその手前まで保存しました。
jpeg-varredura-zeros = 写真のデータの途中に { $tamanho } のゼロの区間があります。その部分の画像は失われており、ぼやけたり、ずれたり、灰色に表示されたりすることがあります。
jpeg-reinicio-fora-de-ordem = 写真のデータのリスタートマーカーの順序が乱れています (一部が失われたか壊れています)。画像の一部がずれたり灰色に表示されたりすることがあります。
jpeg-varredura-estragada = 写真のデータに、デコーダーが正しく読めない壊れた部分があります。その部分はぼやけたり、ずれたり、色が違って表示されたりすることがあります。
jpeg-obs-varredura = 壊れた区間あり
jpeg-concl-varredura = 写真は開けますが、一部が壊れており、ぼやけたり、ずれたり、灰色に表示されたりすることがあります ({ $dims })。

## テキスト エンジン (txt, csv, json, xml, html, rtf...)

texto-examinando = テキストを調べています ({ $tamanho })。
texto-utf16 = UTF-16 のテキストです。結果はどのプログラムでも読める UTF-8 で出力します。
texto-zeros = ゼロで埋まった区間 { $n } か所 (合計 { $tamanho }) を取り除きました (ディスクの障害または書き込みの中断)。
texto-latin1-misturado = UTF-8 の途中にあった別の文字コード (Latin-1) のアクセント付き文字 { $n } 個を変換しました。
texto-latin1 = Latin-1 (Windows-1252) のテキストです。古いシステムでよく使われます。
texto-json-fechado = JSON が途中で切れていました。開いたままのリストとオブジェクトを閉じました。
texto-json-erros = JSON の { $linha } 行 { $coluna } 列に、自動では直せないエラーがあります。
texto-xml-erros = XML の { $linha } 行 { $coluna } 列に、自動では直せないエラーがあります。
texto-rtf-erros = RTF に自動では直せないエラーがあります ({ $linha } 行目、{ $coluna } 列目)。
texto-json-vazio = JSON は最初の値が完成する前に切れていました。保存できるデータは残っていません。
texto-xml-fechado = ファイルが途中で切れていました。開いたままのタグを閉じました。
texto-rtf-fechado = RTF が途中で切れていました。Word で開けるように閉じました。
texto-linhas = { $n } 行
texto-parte = テキスト ({ $linhas })
texto-obs-final = 切れた末尾は戻りません
texto-obs-erro = { $linha } 行 { $coluna } 列にエラー
texto-concl-nada = このファイルには使えるテキストがありません。
texto-concl-saudavel = ファイルは正常です ({ $linhas })。
texto-concl-reparavel = 完全に修復できます ({ $linhas })。
texto-concl-parcial = 切れた位置までのテキストを保存できます ({ $linhas })。
texto-concl-erros = テキストはすべて保存しました ({ $linhas }) が、{ $linha } 行 { $coluna } 列にエラーがあり、プログラムがファイルを開けないことがあります。
texto-utf16-mantido = バイト順マーク付きの UTF-16 のテキストです。どのプログラムでも読めるので、そのままにします。
texto-lixo-inicio = テキストの先頭の前にあった無関係なバイト { $tamanho } を取り除きました。
texto-lixo-fim = テキストは途中で切れ、その後に無関係なバイト { $tamanho } が続いていたので、取り除きました。
texto-estragos = 無関係なバイトで壊れた区間 { $n } か所 (合計 { $tamanho }) を取り除きました。そこにあったテキストは戻りません。
texto-obs-estragos = 壊れた区間は取り除かれ、戻りません
texto-concl-estragos = 壊れた区間を除いて、テキストを保存できます ({ $linhas })。
texto-latin1-convertido = テキストは UTF-8 のはずですが、Latin-1 (Windows-1252) でした。UTF-8 に変換しました。
texto-codificacao = Unicode 以前の文字コード { $codificacao } のテキストです (古いシステムでよく使われます)。その文字コードで読みます。
texto-codificacao-convertida = テキストは UTF-8 のはずですが、{ $codificacao } でした。UTF-8 に変換しました。
texto-utf16-sem-marca = バイト順マークのない UTF-16 のテキストです。プログラムで読めるので、そのままにします。
texto-enchimento = テキストの終わりの後にあった { $tamanho } のゼロ (ディスクの埋め草) を取り除きました。テキストは完全です。
texto-rtf-cabecalho = RTF の先頭が失われました。プログラムで開けるよう、コピーに新しいヘッダー (コードページ { $pagina }) を付けました。
val-rtf-chaves = RTF の波かっこが閉じていません
val-rtf-inicio = RTF が RTF のヘッダーで始まっていません
val-xml-erro = XML を開けません: { $erro } ({ $linha } 行 { $coluna } 列)

## ファイルの識別

ident-vazio = ファイルが空です (0 バイト)。復元できる内容はありません。
ident-zerado = ファイルの先頭がすべてゼロになっています。ファイルの書き込みが途中で止まったときや、ディスクがその部分を失ったときによく起こります。
ident-outro-tipo = 内容から判断すると、このファイルは { $tipo } (.{ $ext }) で、拡張子が示す種類ではありません。

## 形式のファミリー

familia-zip = zip / 新形式の Office
familia-ole2 = 旧形式の Office (OLE2)
familia-pdf = PDF
familia-texto = テキストとデータ
familia-imagem = 画像
familia-audio = 音声
familia-video = 動画
familia-compactado = 圧縮ファイル
familia-cad = CAD と 3D
familia-fotoraw = RAW 写真
familia-emailbanco = メールとデータベース
familia-fonte = フォント

## ファイルの種類 (各拡張子の説明)

tipo-docx = Word 文書
tipo-docm = Word マクロ有効文書
tipo-dotx = Word テンプレート
tipo-dotm = Word マクロ有効テンプレート
tipo-xlsx = Excel ブック
tipo-xlsm = Excel マクロ有効ブック
tipo-xltx = Excel テンプレート
tipo-xltm = Excel マクロ有効テンプレート
tipo-pptx = PowerPoint プレゼンテーション
tipo-pptm = PowerPoint マクロ有効プレゼンテーション
tipo-ppsx = PowerPoint スライド ショー
tipo-potx = PowerPoint テンプレート
tipo-odt = LibreOffice テキスト文書
tipo-ods = LibreOffice 表計算ドキュメント
tipo-odp = LibreOffice プレゼンテーション
tipo-odg = LibreOffice 図形描画
tipo-ott = LibreOffice テキスト テンプレート
tipo-epub = EPUB 電子書籍
tipo-xps = XPS 文書
tipo-oxps = OpenXPS 文書
tipo-vsdx = Visio 図面
tipo-pages = Pages 書類 (Apple)
tipo-numbers = Numbers スプレッドシート (Apple)
tipo-key = Keynote プレゼンテーション (Apple)
tipo-3mf = 3D プリント用モデル
tipo-kmz = Google Earth マップ
tipo-cbz = コミック
tipo-zip = ZIP 圧縮ファイル
tipo-jar = Java プログラム
tipo-apk = Android アプリ
tipo-ipa = iOS アプリ
tipo-war = Java Web アプリケーション
tipo-nupkg = NuGet パッケージ
tipo-rar = RAR 圧縮ファイル
tipo-7z = 7-Zip 圧縮ファイル
tipo-tar = TAR アーカイブ
tipo-gz = GZIP 圧縮ファイル
tipo-tgz = 圧縮された TAR アーカイブ
tipo-bz2 = BZIP2 圧縮ファイル
tipo-xz = XZ 圧縮ファイル
tipo-cab = Windows CAB ファイル
tipo-iso = ISO ディスク イメージ
tipo-doc = Word 97-2003 文書
tipo-dot = Word 97-2003 テンプレート
tipo-xls = Excel 97-2003 ブック
tipo-xlt = Excel 97-2003 テンプレート
tipo-ppt = PowerPoint 97-2003 プレゼンテーション
tipo-pps = PowerPoint 97-2003 スライド ショー
tipo-pot = PowerPoint 97-2003 テンプレート
tipo-msg = Outlook メッセージ
tipo-vsd = Visio 2003 図面
tipo-pub = Publisher 文書
tipo-mpp = MS Project プロジェクト
tipo-pdf = PDF 文書
tipo-ai = Illustrator アートワーク
tipo-txt = プレーン テキスト
tipo-rtf = RTF リッチ テキスト
tipo-csv = CSV 表
tipo-tsv = TSV 表
tipo-html = Web ページ
tipo-htm = Web ページ
tipo-xml = XML データ
tipo-json = JSON データ
tipo-md = Markdown テキスト
tipo-sql = SQL スクリプト
tipo-log = イベント ログ
tipo-ini = INI 設定ファイル
tipo-eml = 電子メール
tipo-ics = カレンダーの予定
tipo-vcf = vCard 連絡先
tipo-srt = 字幕
tipo-jpg = JPEG 写真
tipo-jpeg = JPEG 写真
tipo-png = PNG 画像
tipo-gif = GIF 画像
tipo-bmp = BMP 画像
tipo-tif = TIFF 画像
tipo-tiff = TIFF 画像
tipo-webp = WebP 画像
tipo-heic = HEIC 写真 (iPhone)
tipo-heif = HEIF 写真
tipo-psd = Photoshop 画像
tipo-ico = アイコン
tipo-svg = SVG ベクター画像
tipo-mp3 = MP3 音楽
tipo-wav = WAV 音声
tipo-flac = FLAC 音声
tipo-aac = AAC 音声
tipo-m4a = M4A 音声
tipo-ogg = OGG 音声
tipo-opus = Opus 音声
tipo-wma = Windows Media オーディオ
tipo-aiff = AIFF 音声
tipo-amr = AMR 音声録音
tipo-mid = MIDI 音楽
tipo-mp4 = MP4 動画
tipo-mov = QuickTime 動画 (iPhone)
tipo-m4v = M4V 動画
tipo-3gp = 3GP 携帯電話動画
tipo-avi = AVI 動画
tipo-mkv = Matroska 動画
tipo-webm = WebM 動画
tipo-wmv = Windows Media ビデオ
tipo-flv = Flash 動画
tipo-mts = AVCHD ビデオカメラ動画
tipo-m2ts = Blu-ray/AVCHD 動画
tipo-mpg = MPEG 動画
tipo-ts = MPEG-TS 動画
tipo-dxf = DXF CAD 図面
tipo-dwg = AutoCAD 図面
tipo-dwf = DWF 図面
tipo-skp = SketchUp モデル
tipo-stl = STL 3D モデル
tipo-obj = OBJ 3D モデル
tipo-step = STEP CAD モデル
tipo-stp = STEP CAD モデル
tipo-igs = IGES CAD モデル
tipo-ifc = IFC BIM モデル
tipo-cr2 = Canon RAW 写真
tipo-cr3 = Canon RAW 写真
tipo-nef = Nikon RAW 写真
tipo-arw = Sony RAW 写真
tipo-dng = DNG RAW 写真
tipo-orf = Olympus RAW 写真
tipo-rw2 = Panasonic RAW 写真
tipo-raf = Fujifilm RAW 写真
tipo-pst = Outlook メールボックス
tipo-ost = Outlook オフライン メールボックス
tipo-mbox = MBOX メールボックス
tipo-sqlite = SQLite データベース
tipo-db = データベース
tipo-mdb = Access 2003 データベース
tipo-accdb = Access データベース
tipo-ttf = TrueType フォント
tipo-otf = OpenType フォント
tipo-woff = Web フォント

## 1 つのファイルの作業 (アプリとコマンド ライン)

tipo-nao-reconhecido = 認識できない種類
nao-consegui-ler-arquivo = ファイルを読み込めませんでした：{ $erro }
sem-motor = この種類のファイルの修復は、今後のバージョンで対応する予定です。
original-somente-leitura = 元のファイルを読み取り専用で開きました。フィンガープリントを記録しました (SHA-256 { $sha }…)。
original-intacto = 元のファイルはまったく変更されていません (SHA-256 で確認済み)。
original-sumiu = 元のファイルが { $caminho } にありません: 作業中に削除または移動されました。
nao-foi-possivel-reparar = 修復できませんでした：{ $erro }
relatorio-falhou = レポートを保存できませんでした：{ $erro }
erro-criar-pasta = フォルダー { $caminho } を作成できませんでした ({ $erro })
erro-gravar-copia = 修復したコピー { $caminho } を保存できませんでした ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = ディスクは読み取り専用です
motivo-sem-espaco = ディスクの空き容量がありません
motivo-sem-permissao = そこに書き込む権限がありません
motivo-nome-ocupado = 同じ名前のフォルダー以外の項目がすでにあります
motivo-sistema = システムが操作を拒否しました (エラー { $numero })
pasta-nao-gravavel = 修復したコピーを { $caminho } に保存できません: { $motivo }。
# レポートは修復したコピーの隣に置かれます。例：写真 (修復済み).jpg - レポート.txt
nome-relatorio = レポート
nome-encurtado = 名前がファイルシステムの上限（255 バイト）を超えたため、短くしました：{ $nome }

## 作業記録の段階 (レポート)

etapa-inicio = 開始
etapa-diagnostico = 診断
etapa-reparo = 修復
etapa-validacao = 検証
etapa-fim = 完了
etapa-extracao = 展開
