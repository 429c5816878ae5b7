# Tessel Repair — mensagens em português do Brasil (pt-BR).
# Este é o idioma de referência: todos os ids daqui devem existir nos outros oito idiomas, com as mesmas variáveis.

## Comum

arquivo = arquivo
sufixo-reparado = reparado
pasta-reparados = Reparados
nada-aproveitavel = nenhum conteúdo aproveitável
nada-aproveitavel-motivo = nenhum conteúdo aproveitável. { $motivo }
motivo-desconhecido = motivo desconhecido
reparo-gravado = Arquivo reparado gravado em { $caminho }
validacao-ok = Conferido com um leitor independente: o arquivo reparado abre sem erro.
validacao-ok-partes = Conferido com um leitor independente: abre e { $n ->
    [one] { $n } parte é lida
   *[other] as { $n } partes são lidas
} sem erro.
validacao-parcial = O arquivo reparado abre; { $ok } de { $total } partes são lidas sem erro.
validacao-falhou = O leitor independente não conseguiu abrir o resultado: { $motivo }
val-achado-nao-abre = A cópia reparada não abre no leitor independente: { $motivo }
val-achado-erro = O leitor independente abre a cópia reparada, mas acusa um erro: { $motivo }
val-achado-partes = O leitor independente lê sem erro só { $ok } de { $total } partes da cópia reparada.
val-achado-nada-lido = O leitor independente abre a cópia reparada, mas não lê nenhuma parte dela.
val-achado-medida = O leitor independente lê por inteiro na cópia reparada só parte do conteúdo que o arquivo declara.
val-concl-nao-confirmado = Recuperação parcial: o leitor independente não confirma que a cópia reparada está inteira.

## Motores

motor-zip = zip / Office moderno
motor-pdf = PDF
motor-ole2 = Office antigo
motor-wav = áudio WAV
motor-mp3 = áudio MP3
motor-mp4 = vídeo MP4/MOV
motor-jpeg = foto JPEG
motor-png = imagem PNG
motor-gif = imagem GIF
motor-bmp = imagem BMP
motor-texto = texto e dados

## Zip: resumo vindo do diagnóstico do zip

zip-bytes-antes = O arquivo tem { $n ->
    [one] { $n } byte estranho
   *[other] { $n } bytes estranhos
} antes do começo do zip.
zip-sem-indice = O índice do fim do arquivo sumiu (arquivo cortado ou final perdido).
zip-indice-incompleto = O índice do fim do arquivo está incompleto: lista { $lidas } de { $declaradas ->
    [one] { $declaradas } item
   *[other] { $declaradas } itens
}.
zip-final-zerado = O final do arquivo está zerado ({ $n } bytes).
zip-resumo-saudavel = O arquivo está saudável.
zip-resumo-reparavel = Dá para reparar por completo.
zip-resumo-parcial = Dá para recuperar uma parte do conteúdo.
zip-resumo-irrecuperavel = Não há conteúdo aproveitável.

## Situação das partes e veredito

estado-integro = íntegro
estado-com-erros = com erros
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = não conferido
estado-refeito = refeito
veredito-saudavel = Saudável
veredito-reparavel = Reparável
veredito-parcial = Recuperação parcial
veredito-irrecuperavel = Sem conserto
sinal-verde = verde
sinal-amarelo = amarelo
sinal-vermelho = vermelho

## Erros ao abrir o original

erro-nao-encontrado = arquivo não encontrado: { $caminho }
erro-nao-e-arquivo = não é um arquivo: { $caminho }
erro-leitura = erro de leitura: { $erro }
erro-original-mudou = o original mudou durante o trabalho (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = o original foi encurtado por outro programa durante o trabalho: { $caminho }
erro-caminho-longo = caminho longo demais para o sistema: { $caminho }
erro-leitura-arquivo = erro de leitura em { $caminho }: { $erro }

## Relatório (.txt)

rel-titulo = TESSEL REPAIR - RELATÓRIO DE REPARO
rel-original = Original
rel-tamanho = Tamanho
rel-resultado = Resultado
rel-situacao = Situação
rel-sinal = sinal { $cor }
rel-situacao-nao-abre = { $situacao }; a cópia não abre no leitor independente
rel-situacao-erro = { $situacao }; o leitor independente acusa um erro na cópia
rel-situacao-partes = { $situacao }; o leitor independente leu sem erro só { $ok } de { $total } partes da cópia
rel-situacao-nada-lido = { $situacao }; o leitor independente não leu nenhuma parte da cópia
rel-partes = Partes
rel-contagem = íntegras: { $integros }, com erros: { $com_erros }, parciais: { $parciais }, perdidas: { $perdidos }, não conferidas: { $nao_conferidos }, refeitas: { $refeitos }
rel-recuperado = Recuperado
rel-recuperado-tudo = 100% do conteúdo
rel-recuperado-cerca = cerca de { $pct }% do conteúdo
rel-recuperado-desconhecido = tudo o que ainda estava no arquivo (o tamanho original da parte cortada é desconhecido)
rel-errado = O QUE ESTAVA ERRADO
rel-partes-titulo = PARTES DO ARQUIVO
rel-passos = PASSO A PASSO
resumo-nome = resumo do reparo
resumo-titulo = TESSEL REPAIR - RESUMO DO REPARO
resumo-arquivos = Arquivos dados: { $n }
resumo-completo = reparado
resumo-parcial = recuperado em parte
resumo-nao-conferido = cópia não conferida
resumo-falhou = o reparo falhou
resumo-sem-conserto = sem conserto
resumo-saudavel = saudável, deixado como está
resumo-sem-motor = tipo ainda sem reparo
resumo-desconhecido = tipo desconhecido
resumo-copia = cópia: { $saida }

## Motor de zip (Word, Excel e PowerPoint modernos, ODF, EPUB, zip)

zip-analisando = Analisando { $tamanho } de dados.
zip-assinatura-ok = O começo do arquivo tem a assinatura de zip (PK).
zip-sem-assinatura = O arquivo não começa com a assinatura de zip. O começo pode estar danificado; vou procurar os arquivos internos no restante.
zip-final-zerado-diario = O final do arquivo está zerado ({ $tamanho }, { $pct }% do arquivo). Normalmente isso significa que a gravação ou a cópia parou antes de terminar.
zip-indice-ok = O índice do fim do zip está inteiro e lista { $n ->
    [one] { $n } arquivo
   *[other] { $n } arquivos
}.
zip-indice-danificado = O índice do fim do zip existe, mas está danificado: lista { $declaradas ->
    [one] { $declaradas } arquivo
   *[other] { $declaradas } arquivos
} e só consegui ler { $lidas }.
zip-indice-ausente = O índice do fim do zip não foi encontrado. É por isso que o Windows e outros programas dizem que o arquivo está corrompido. Vou achar cada arquivo interno pelo próprio cabeçalho.
zip-prefixo = Há { $tamanho } de dados antes do zip propriamente dito.
zip-anexo-pacote = Depois do fim do documento, a partir do byte { $posicao }, há { $tamanho } de outro arquivo (um pacote { $tipo }). Não faz parte do documento e fica de fora da cópia.
zip-preenchimento = Depois do fim do zip há { $tamanho } de zeros, que só completam o último bloco do disco; isso não é dano.
zip-estranhos = Num trecho danificado há dados de outro arquivo (um pacote { $tipo }; arquivos internos dele achados: { $n }). Não fazem parte do documento e ficam de fora da cópia.
zip-sem-nome = arquivo { $n } do índice (nome ilegível)
zip-obs-sem-nome = o índice conta este arquivo, mas nem o índice nem a varredura o acharam
zip-varredura = { $n ->
    [one] A varredura achou { $n } cabeçalho de arquivo interno.
   *[other] A varredura achou { $n } cabeçalhos de arquivos internos.
}
zip-obs-alem-do-fim = o índice aponta para depois do fim do arquivo (trecho perdido)
zip-pelo-indice = { $n ->
    [one] Usei o índice para localizar mais { $n } arquivo cujo cabeçalho estava estragado.
   *[other] Usei o índice para localizar mais { $n } arquivos cujo cabeçalho estava estragado.
}
zip-xml-fechado = { $nome }: XML cortado; dá para aproveitar { $tamanho } fechando as marcas que ficaram abertas.
zip-obs-xml-fechado = XML fechado para poder abrir
zip-obs-xml-inutil = o trecho salvo não tem XML aproveitável
zip-e-office = Pelo conteúdo, é um documento do Office moderno (Word, Excel ou PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: aponta para { $n } parte que se perdeu. Vou tirar essa referência, senão o Office acusa conteúdo ilegível.
   *[other] { $nome }: aponta para { $n } partes que se perderam. Vou tirar essas referências, senão o Office acusa conteúdo ilegível.
}
zip-obs-referencias = { $n ->
    [one] { $n } referência a parte perdida removida
   *[other] { $n } referências a partes perdidas removidas
}
zip-peca-workbook = o sumário da planilha, que lista as abas
zip-peca-content-types = o mapa de tipos do documento
zip-peca-rels = a ligação para o conteúdo principal
zip-peca-mimetype = o tipo do documento, que fica no começo do arquivo
zip-peca-manifesto = a lista das partes do documento
zip-refazer-peca = Falta ou está estragado { $nome } ({ $descricao }). Sem ele o Office recusa o arquivo; vou refazê-lo.
zip-obs-refeito = refeito a partir das partes encontradas ({ $descricao })
zip-concl-saudavel = O zip está saudável: { $total ->
    [one] { $total } arquivo interno, conferido.
   *[other] { $total } arquivos internos, todos conferidos.
}
zip-concl-reparavel = Dá para reparar por completo: { $integros } de { $total ->
    [one] { $total } arquivo está íntegro
   *[other] { $total } arquivos estão íntegros
}; só a estrutura precisa ser refeita.
zip-concl-parcial = Recuperação parcial: { $integros } íntegros, { $com_erros } com erros, { $parciais } parciais e { $perdidos } perdidos (cerca de { $pct }% dos dados).
zip-concl-irrecuperavel = Não encontrei nenhum conteúdo aproveitável neste arquivo.
zip-obs-trecho-sumiu = os dados ficavam num trecho que não existe mais
zip-principal-perdido = { $nome } se perdeu: é a parte que guarda o conteúdo do documento, e a cópia fica sem esse conteúdo.
zip-obs-senha = protegido por senha: copiado como está, sem conferir
zip-obs-compressao = compressão { $metodo } ainda não suportada: copiado como está
zip-obs-sem-crc = sem CRC para conferir
zip-obs-crc-diferente = lido até o fim, mas o conteúdo não confere com o original (CRC diferente)
zip-obs-acaba-no-comeco = os dados acabam logo no começo
zip-obs-cortado = o arquivo foi cortado no meio deste item; salvei a parte inicial
zip-obs-ilegivel = os dados ficam ilegíveis no meio ({ $erro }); salvei o que vinha antes
zip-gravando = Gravando o arquivo reparado em { $caminho }
zip-item-perdido = { $nome }: perdido, fica de fora ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } salvos — { $obs }.
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = o pacote guarda o nome deste arquivo duas vezes e uma das cópias foi danificada; a outra diz “{ $nome }”
zip-validacao-ok = Conferido com um leitor independente: o zip abre e { $total ->
    [one] { $total } arquivo interno é lido sem erro.
   *[other] os { $total } arquivos internos são lidos sem erro.
}
zip-validacao-parcial = O zip abre, e { $ok } de { $total } arquivos internos são lidos sem erro; os demais não puderam ser lidos por completo.
zip-validacao-falhou = O arquivo gravado não abriu no leitor independente: { $erro }
deflate-parou = o fluxo deflate parou de avançar
deflate-invalido = deflate inválido: { $erro }
deflate-erro-distancia = uma repetição aponta para antes do começo dos dados
deflate-erro-bloco-guardado = o tamanho de um bloco sem compressão está corrompido
deflate-erro-tipo-bloco = um bloco comprimido tem um tipo que não existe
deflate-erro-tabela = a tabela de códigos de um bloco está corrompida
deflate-erro-codigo = há um código que não existe na tabela do bloco
deflate-erro-dicionario = os dados pedem um dicionário que não vem com eles
deflate-erro-generico = os dados comprimidos estão corrompidos
tamanho-desconhecido = tamanho desconhecido
zip-obs-dados-de-outro = os dados deste arquivo estão dentro dos de outro arquivo do pacote; não foi copiado
zip-sobrepostos = { $n ->
    [one] { $n } arquivo interno aponta para dados de outro; não foi copiado, para a cópia não crescer sem fim.
   *[other] { $n } arquivos internos apontam para dados de outros; não foram copiados, para a cópia não crescer sem fim.
}
zip-bomba = O pacote se expande muito além do que um arquivo deste tamanho pode conter (uma bomba de compactação); parei sem gravar a cópia.

## Motor de PDF

pdf-examinando = Examinando o PDF ({ $tamanho }).
pdf-cabecalho = Cabeçalho de PDF versão { $versao } encontrado.
pdf-bytes-antes = Há { $n } bytes estranhos antes do começo do PDF.
pdf-sem-cabecalho = O cabeçalho "%PDF" sumiu. Vou procurar os objetos mesmo assim.
pdf-varredura = Varredura: { $n } objetos encontrados no arquivo, { $problemas } com problema.
pdf-criptografado = O PDF é protegido (criptografado). Os dados vão ser mantidos como estão, sem descompactar.
pdf-objeto-problema = Objeto { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = Não encontrei nenhum objeto de PDF aproveitável neste arquivo.
pdf-sem-paginas = Encontrei objetos soltos, mas nenhuma página. Não dá para montar um PDF.
pdf-pagina = Página { $n }
pdf-concl-nenhuma = O PDF não tem nenhuma página recuperável.
pdf-concl-saudavel = { $total ->
    [one] O PDF está saudável: { $total } página, estrutura conferida.
   *[other] O PDF está saudável: { $total } páginas, estrutura conferida.
}
pdf-concl-reparavel = { $total ->
    [one] Dá para reparar por completo: { $total } página está inteira, só a estrutura precisa ser refeita.
   *[other] Dá para reparar por completo: as { $total } páginas estão inteiras, só a estrutura precisa ser refeita.
}
pdf-concl-parcial = Recuperação parcial: { $integras } de { $total } páginas inteiras, { $parciais } com partes faltando e { $perdidas } perdidas.
pdf-sem-startxref = O final do PDF sumiu (sem "startxref"): o arquivo foi cortado ou não terminou de ser gravado.
pdf-sem-eof = Falta a marca de fim "%%EOF".
pdf-xref-ilegivel = A posição da tabela no fim do PDF está ilegível.
pdf-xref-fora = A tabela de posições não está onde o PDF diz (byte { $pos }).
pdf-xref-errada = A tabela de posições está errada: { $erradas } de { $total } objetos não estão onde ela diz.
pdf-xref-ok = Tabela de posições conferida: { $n } objetos no lugar certo.
pdf-obs-fluxo-cortado = fluxo cortado: { $salvos } salvos de { $total }
pdf-obs-dicionario = dicionário ilegível
pdf-obs-dicionario-resgatado = dicionário danificado: ficou o que ainda se lê
pdf-obs-fluxo-sobreposto = fluxo com outros dados gravados no meio: ficou o que ainda se lê
pdf-obs-valor-ilegivel = valor ilegível
pdf-obs-objeto-cortado = objeto cortado no meio
pdf-pacote-nao-suportado = Pacote de objetos { NUMBER($num, useGrouping: 0) } com compressão não suportada.
pdf-obs-pacote-cortado = estava num pacote comprimido que foi cortado
pdf-obs-pacote-danificado = estava num pacote comprimido danificado: o valor pode ter trechos errados
pdf-obs-valor-cortado = valor cortado dentro do pacote
pdf-pacotes = { $pacotes } pacotes de objetos comprimidos abertos: { $n } objetos.
pdf-catalogo-varredura = O trailer não aponta para o catálogo; achei o catálogo pela varredura.
pdf-catalogo-refeito = O catálogo do PDF sumiu; foi refeito.
pdf-arvore-refeita = A árvore de páginas estava quebrada; foi refeita com as { $n } páginas encontradas.
pdf-obs-trocado-vazio = objeto perdido, trocado por vazio
pdf-buracos = { $n ->
    [one] { $n } objeto citado no PDF sumiu (texto, imagem ou fonte); no lugar dele ficou um vazio.
   *[other] { $n } objetos citados no PDF sumiram (texto, imagens ou fontes); no lugar deles ficou um vazio.
}
pdf-obs-pagina-sumiu = objeto da página sumiu
pdf-obs-conteudo-sumiu = o conteúdo da página sumiu
pdf-obs-conteudo-parcial = parte do conteúdo da página foi perdida
pdf-vazio = O arquivo está vazio (0 bytes): não há PDF nenhum para recuperar.
pdf-nao-e-pdf = Isto não parece um PDF: não tem o cabeçalho "%PDF" nem nenhum objeto de PDF. Talvez seja um arquivo de outro tipo com o nome errado.
pdf-senha = O PDF é protegido por senha: sem ela não dá para ler, conferir nem reparar o conteúdo. Abra-o com a senha no programa de origem e salve uma cópia sem proteção.
pdf-conteudo-danificado = Fluxos de conteúdo de página danificados: { $n }. Ficou o que ainda se lê em cada um.
pdf-conteudo-limite = Páginas com mais conteúdo do que o limite de leitura: { $n }. Elas não foram conferidas.
pdf-obs-conteudo-limite = conteúdo além do limite de leitura; não foi conferido
pdf-concl-parcial-limite = Recuperação parcial: { $integras } de { $total } páginas inteiras, { $parciais } com partes faltando, { $perdidas } perdidas e { $alem } além do limite de leitura, sem conferência.
pdf-conferencia-sem-paginas = o leitor abriu a cópia, mas não achou nenhuma página nela
pdf-conferencia-referencias = a página { $n } cita mais fluxos de conteúdo do que o limite de leitura ({ $limite })
pdf-conferencia-bytes = o conteúdo da página { $n } passa do limite de leitura depois de descompactado
pdf-outro-documento = Depois do fim deste PDF há outro PDF inteiro grudado nele ({ $tamanho }). É outro arquivo: ficou de fora da cópia.
pdf-recursos-danificados = Imagens, fontes ou outros dados usados pelas páginas estão danificados: { $n }. Ficou o que ainda se lê em cada um.
pdf-objetos-alheios = Objetos de outro PDF gravados no meio deste: { $n }. Não fazem parte dele e ficaram de fora.

## Motor do Office antigo (doc, xls, ppt, msg)

ole2-planilha-padrao = Planilha{ $n }
ole2-obs-setor-livre = a corrente aponta para um setor marcado como livre
ole2-obs-voltas = a corrente dá voltas (setor repetido)
ole2-obs-setor-fora = o setor { NUMBER($setor, useGrouping: 0) } está fora da tabela
ole2-obs-sequencia = { $problema }; lido em sequência a partir do primeiro setor (pode ter trechos trocados)
ole2-obs-corrente-curta = corrente curta demais
ole2-obs-acaba-antes = o arquivo acaba antes: { $lido } de { $total }
ole2-obs-fora-do-arquivo = parte dos dados ficou fora do arquivo
ole2-examinando = Examinando o documento do Office antigo ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = Não consegui montar o contêiner novo: { $erro }
ole2-concl-nada = O documento não tem nenhum conteúdo aproveitável.
ole2-concl-saudavel = O documento está saudável: { $total } partes internas, todas conferidas.
ole2-concl-reparavel = Dá para reparar por completo: o conteúdo está inteiro, só a estrutura precisa ser refeita.
ole2-concl-parcial = Recuperação parcial: { $integras } partes inteiras, { $com_erros } com possíveis erros, { $parciais } incompletas e { $perdidas } perdidas.
ole2-pequeno = O arquivo é pequeno demais para ser um documento do Office antigo.
ole2-assinatura = A assinatura do começo do arquivo está estragada. Vou tentar ler mesmo assim.
ole2-setor-invalido = O cabeçalho diz um tamanho de setor inválido ({ $valor }); vou usar 512.
ole2-fat-incompleta = A tabela de setores (FAT) está incompleta: { $lidas } de { $total } partes.
ole2-fat-fora = { $n ->
    [one] { $n } pedaço da tabela de setores ficou fora do arquivo (arquivo cortado).
   *[other] { $n } pedaços da tabela de setores ficaram fora do arquivo (arquivo cortado).
}
ole2-cortado = O arquivo parece cortado: { $n } setores em uso estão além do fim.
ole2-diretorio-danificado = O diretório interno está danificado: { $problema }.
ole2-diretorio-achado = Achei o diretório procurando pelo arquivo inteiro.
ole2-diretorio-sumiu = O diretório interno sumiu: não dá para saber onde começa cada parte do documento.
ole2-diretorio-lido = Diretório lido: { $n } entradas.
ole2-mini-danificado = O bloco das partes pequenas está danificado: { $problema }.
ole2-minifat-danificada = A tabela das partes pequenas está danificada: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } parte estava solta da árvore do diretório; foi reaproveitada.
   *[other] { $n } partes estavam soltas da árvore do diretório; foram reaproveitadas.
}
ole2-obs-sem-dados = sem dados
ole2-sem-1table = Falta a tabela do Word (1Table): o Word pode não abrir, mas o texto pode ser salvo.
ole2-sem-current-user = Falta a parte "Current User" do PowerPoint.
ole2-tipo-word = documento do Word
ole2-tipo-excel = planilha do Excel
ole2-tipo-powerpoint = apresentação do PowerPoint
ole2-tipo-outlook = mensagem do Outlook
ole2-tipo-documento = documento
ole2-reconhecido = Conteúdo reconhecido: { $tipo }.
ole2-parte-planilha = Planilha "{ $nome }"
ole2-obs-celulas = { $n } células salvas (valores, sem formatação nem fórmulas)
ole2-concl-xlsx = A estrutura da planilha se perdeu, mas { $celulas } células de { $planilhas ->
    [one] { $planilhas } planilha foram salvas
   *[other] { $planilhas } planilhas foram salvas
} numa planilha nova (.xlsx), sem formatação.
ole2-sufixo-dados = dados recuperados
ole2-sufixo-texto = texto recuperado
ole2-parte-texto = Texto do documento
ole2-obs-paragrafos = { $n } parágrafos salvos, sem formatação nem imagens
ole2-concl-docx = A estrutura do documento se perdeu, mas o texto ({ $n } parágrafos) foi salvo num documento novo (.docx), sem formatação.
ole2-concl-nada-texto = Não sobrou estrutura nem texto legível neste documento.
ole2-obs-trechos = { $n } trechos de texto salvos, sem formatação
ole2-concl-txt = A estrutura do documento se perdeu, mas os trechos de texto legíveis foram salvos num arquivo .txt.
ole2-obs-leitura-demais = o diretório aponta para mais dados do que o arquivo contém; esta parte ficou de fora
ole2-obs-continuacao = { $problema }; lido pela corrente até onde ela vai e depois pelos setores seguintes (pode ter trechos trocados)
ole2-entradas-perdidas = { $n ->
    [one] O diretório cita { $n } parte que nenhum setor guarda mais; ela se perdeu.
   *[other] O diretório cita { $n } partes que nenhum setor guarda mais; elas se perderam.
}
ole2-parte-entrada = Entrada { NUMBER($id, useGrouping: 0) } do diretório
ole2-obs-entrada-perdida = nenhum setor guarda mais esta entrada do diretório
ole2-nomes-consertados = { $n ->
    [one] { $n } nome de parte estava estragado e foi consertado.
   *[other] { $n } nomes de partes estavam estragados e foram consertados.
}
ole2-sem-principal = Falta a parte principal do documento: o contêiner sozinho não mostraria nada dele, então procurei o conteúdo nos bytes do arquivo.
ole2-principal-danificado = A parte principal "{ $nome }" está danificada: o conteúdo achado nos bytes do arquivo rende mais do que ela.
ole2-prefixo = Há { $tamanho } de outros dados antes do começo do documento; foram deixados de fora.
ole2-protegido = O documento está protegido por senha: a cópia continua pedindo a mesma senha.
ole2-concl-protegido = O documento está protegido por senha: sem ela, o conteúdo cifrado não pode ser lido nem resgatado.
ole2-concl-outro-tipo = Este arquivo não é um documento do Office antigo: o conteúdo é de outro tipo ({ $tipo }).
ole2-concl-nao-conferido = A cópia foi montada, mas o leitor independente só leu { $ok } de { $total } partes dela.
ole2-obs-registros = os registros do próprio conteúdo não se sustentam: um leitor pode não mostrar o documento
ole2-fat-achada = { $n ->
    [one] Achei { $n } pedaço da tabela de setores procurando pelo arquivo.
   *[other] Achei { $n } pedaços da tabela de setores procurando pelo arquivo.
}
ole2-corte-mini = O cabeçalho diz que as partes pequenas vão até { $valor } bytes, mas a posição das partes mostra o limite de 4096; usei 4096.

## Áudio e vídeo (comum)

val-sem-trilha-audio = sem trilha de áudio
val-audio-ilegivel = nenhum trecho de áudio pôde ser lido
parte-som = Som (0:00 a { $fim })
audio-concl-parcial = Dá para salvar { $tempo } de som.

## Motor de WAV

wav-examinando = Examinando o áudio WAV ({ $tamanho }).
wav-zerado = O arquivo está todo zerado: não há som para recuperar.
wav-riff = O começo do arquivo ("RIFF/WAVE") está estragado.
wav-tamanho-zerado = O tamanho total no cabeçalho está zerado (gravação interrompida).
wav-tamanho-diferente = O tamanho total no cabeçalho ({ $declarado }) não bate com o arquivo ({ $real }).
wav-lixo-entre-blocos = Havia { $tamanho } de dados estranhos entre os blocos; foram pulados.
wav-formato-zerado = O bloco de formato está zerado; vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-formato-estragado = O bloco de formato está estragado (seus valores não descrevem som nenhum); vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-amostra-corrigida = O tamanho de cada amostra no cabeçalho estava errado; corrigido.
wav-subformato-corrigido = O tipo de som do cabeçalho estendido estava estragado; corrigido.
wav-taxa-corrigida = A taxa de amostragem e a de bytes por segundo do cabeçalho não batem; o som foi lido a { $taxa } Hz.
wav-sem-formato = O bloco que diz o formato do som sumiu; vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-formato = Formato: { $taxa } Hz, { $bits } bits, { $canais ->
    [one] { $canais } canal
   *[other] { $canais } canais
}{ $pcm }.
wav-sem-data = O marcador do bloco de som sumiu; o som foi lido a partir do fim do cabeçalho.
wav-data-zerado = O tamanho do som no cabeçalho está zerado (gravação interrompida).
wav-cortado = O arquivo foi cortado: o cabeçalho promete { $prometido } de som e há { $real }.
wav-sem-som = Não há som gravado neste arquivo.
wav-obs-faltam = faltam cerca de { $tempo } do final
wav-obs-presumido = formato presumido: se o som sair acelerado ou chiado, o original era diferente
wav-concl-saudavel = O áudio está saudável: { $tempo } de som.
wav-concl-reparavel = Dá para reparar por completo: { $tempo } de som, só o cabeçalho precisa ser refeito.
wav-sete-bits = Todos os bytes do som perderam o bit mais alto (transferência de 7 bits): todas as amostras estão distorcidas e não dá para restaurá-las.
wav-crlf = O som passou por uma cópia em modo texto, que trocou cada LF por CR LF: a partir de { $tempo } as amostras estão deslocadas e distorcidas.
wav-obs-sete-bits = todas as amostras perderam o bit mais alto
wav-concl-sete-bits = A cópia guarda { $tempo } de som, mas todo distorcido (transferência de 7 bits): nada dele está como era.
validacao-som-ok = Conferido com um leitor independente: os { $tempo } de som decodificam sem erros.
validacao-som-parcial = O arquivo reparado abre; { $ok } de { $total } de som decodificam sem erros.
parte-som-trecho = Som ({ $inicio } a { $fim })
obs-quadros = { $n ->
    [one] { $n } quadro
   *[other] { $n } quadros
}

## Motor de MP3

mp3-examinando = Examinando a música MP3 ({ $tamanho }).
mp3-etiqueta-ok = Etiqueta com nome, artista e capa intacta ({ $tamanho }).
mp3-etiqueta-ruim = A etiqueta do começo (nome, artista, capa) está estragada e atrapalha os tocadores; vai ser retirada.
mp3-nada = Não encontrei nenhum trecho de som MP3 neste arquivo.
mp3-concl-so-etiquetas = O arquivo só tem etiquetas (nome, artista, capa), sem nenhum som MP3.
mp3-concl-camada-reservada = Os quadros de som deste arquivo trazem no cabeçalho uma camada MPEG reservada (um valor que não existe): nenhum tocador consegue decodificá-los, e não dá para saber qual era a camada certa.
mp3-lixo-antes = Havia { $tamanho } de dados estranhos antes do começo da música.
mp3-comeco-zerado = O começo do arquivo está zerado ({ $tamanho }) onde havia som: cerca de { $tempo } do início se perdeu.
mp3-preenchimento = Depois do último quadro havia { $tamanho } de zeros (preenchimento, não é som); foram retirados.
mp3-formato = MPEG { $versao } camada { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Trecho estragado em { $tempo }: o som pula esse pedaço e continua.
mp3-lixo-fora = { $tamanho } de dados estragados vão ficar de fora.
mp3-parte-estragados = Trechos estragados
mp3-parte-danificados = Quadros danificados (mantidos como estão)
mp3-obs-sem-som = sem som aproveitável
mp3-parte-fim = Fim cortado do som
mp3-obs-fim-desconhecido = nada no arquivo diz quanto o som durava
mp3-cortado = O arquivo termina no meio de um quadro (cópia ou download interrompido); o final pode estar faltando.
mp3-concl-saudavel = A música está saudável: { $tempo } de som.
mp3-concl-reparavel = Dá para reparar por completo: { $tempo } de som.
mp3-concl-parcial-trechos = Dá para salvar { $tempo } de som; os trechos estragados ficam de fora.
mp3-concl-parcial-final = Dá para salvar { $tempo } de som; o final do arquivo foi cortado.
mp3-duracao-corrigida = A duração gravada no arquivo estava errada (o tocador mostraria o tempo errado); corrigida.

## Motor de MP4/MOV

mp4-lixo-entre = Havia { $tamanho } de dados estranhos entre as partes do vídeo; foram retirados.
mp4-offsets-deslocados = Os endereços das amostras contam a partir do começo real do vídeo, { $tamanho } adiante; foram acertados na cópia.
mp4-amostras-danificadas = A trilha { $nome } tem { $n } quadros com dados estragados por dentro (zerados ou trocados); foram copiados como estão e vão aparecer ou soar com defeito.
mp4-obs-danificadas = quadros estragados: { $ruins } de { $total }
mp4-concl-danificado = Dá para salvar { $tempo } de vídeo, mas alguns quadros estão estragados por dentro e vão aparecer ou soar com defeito.
mp4-lixo-fim = O fim do arquivo tem { $tamanho } de dados estranhos; foram retirados.
mp4-outro-arquivo = Depois do vídeo vem outro arquivo ({ $tamanho }), colado no fim dele; não faz parte do vídeo e foi deixado de fora.
mp4-mdat-corrigido = O tamanho da caixa de dados do vídeo estava errado (gravação interrompida); corrigido.
mp4-trilha-video = Vídeo
mp4-trilha-som = Som
mp4-trilha-legenda = Legenda
mp4-trilha-dados = Dados
mp4-examinando = Examinando o vídeo ({ $tamanho }).
mp4-sem-mdat = Não encontrei os dados do vídeo (caixa "mdat") neste arquivo.
mp4-moov-cortado = O índice do vídeo (caixa "moov", que fica no fim) foi cortado.
mp4-moov-sumiu = O índice do vídeo (caixa "moov") sumiu. Isso acontece quando a gravação é interrompida (bateria, cartão cheio, celular desligou).
mp4-parte-dados = Dados do vídeo e do som
mp4-obs-sem-indice = os quadros estão no arquivo, mas sem o índice não dá para saber onde começa cada um
mp4-concl-sem-indice = Os dados do vídeo estão lá, mas o índice sumiu. Para refazê-lo é preciso um vídeo de referência gravado pelo mesmo aparelho, com as mesmas configurações; esse recurso chega numa próxima versão.
mp4-moov-ilegivel = O índice do vídeo está ilegível.
mp4-obs-tabela-ilegivel = tabela de quadros ilegível; copiada como está
mp4-parte-trilha = { $nome } (0:00 a { $fim })
mp4-obs-quadros-faltam = { $boas } de { $total } quadros; faltam { $tempo } do final
mp4-cortado = O arquivo foi cortado: parte dos quadros que o índice lista não está no arquivo.
mp4-tabelas-incoerentes = As tabelas de quadros da trilha { $nome } não batem entre si (uma contagem promete mais do que a tabela guarda); foram refeitas só com os quadros que elas descrevem.
mp4-tabelas-desencontradas = As tabelas de quadros da trilha { $nome } não batem entre si: não dá para saber onde fica cada quadro, e a trilha foi copiada como está.
mp4-concl-saudavel = O vídeo está saudável: { $tempo } de duração.
mp4-concl-reparavel = Dá para reparar por completo: { $tempo } de vídeo.
mp4-concl-parcial = Dá para salvar { $tempo } de vídeo, até o ponto em que o arquivo foi cortado.
mp4-concl-parcial-trilha = Dá para salvar { $tempo } de vídeo; o índice de uma trilha está estragado e ela foi copiada como está, sem conferência.
mp4-parte-fragmentos = { $n ->
    [one] { $n } fragmento de vídeo
   *[other] { $n } fragmentos de vídeo
}
mp4-fragmento-cortado = O último fragmento do vídeo foi cortado e fica de fora (alguns segundos do final).
mp4-fragmento-aparado = O último fragmento do vídeo foi cortado; ficaram os { $boas } de { $total } quadros dele que estão inteiros no arquivo.
mp4-parte-ultimo = Último fragmento
mp4-obs-cortado = cortado
mp4-concl-frag-saudavel = O vídeo está saudável: { $n } fragmentos.
mp4-concl-frag-nada = Nenhum fragmento do vídeo está inteiro.
mp4-concl-nada-lido = Nenhum trecho do vídeo pôde ser lido: não há nada dele para salvar.
mp4-concl-frag-parcial = { $n ->
    [one] Dá para salvar { $n } fragmento de vídeo.
   *[other] Dá para salvar { $n } fragmentos de vídeo.
}
val-mp4-sem-moov = o índice do vídeo não foi encontrado no resultado
val-mp4-moov-ilegivel = o índice do vídeo ficou ilegível
val-mp4-sem-quadros = o vídeo não tem nenhum quadro
mp4-validacao-ok = Conferido com um leitor independente: o arquivo abre e todos os quadros ({ $n }) decodificam sem erros.
mp4-validacao-parcial = O arquivo reparado abre; { $ok } de { $total } quadros decodificam sem erros.

## Imagens (comum)

val-imagem-sem-pixels = a imagem não tem pixels
val-jpeg-linhas-alem-dos-dados = a foto declara { $total } linhas, mais do que os dados dela podem conter; só as primeiras { $linhas } foram lidas
dimensoes = { $largura } x { $altura } pixels
parte-imagem = Imagem ({ $dims })
obs-linhas = { $linhas } de { $total } linhas
imagem-concl-saudavel = A imagem está saudável ({ $dims }).
imagem-concl-reparavel = Dá para reparar a imagem por completo ({ $dims }).
imagem-curta = O arquivo tem só { $tamanho }: é pequeno demais para conter uma imagem, então não há nada para recuperar.

## Motor de BMP

bmp-examinando = Examinando a imagem BMP ({ $tamanho }).
bmp-cabecalho = O cabeçalho da imagem BMP está estragado.
bmp-assinatura = A assinatura "BM" do começo estava estragada; corrigida.
bmp-posicao = A posição dos pixels no cabeçalho estava errada; corrigida.
bmp-cortada = A imagem foi cortada: { $linhas } de { $total } linhas estão no arquivo; o resto fica preto.
bmp-tamanho = O tamanho do arquivo no cabeçalho estava errado; corrigido.
bmp-planos = O número de planos de cor no cabeçalho estava errado; corrigido.
bmp-rle-estragado = Os dados comprimidos da imagem estão estragados (uma sequência passa do fim da linha): os pixels depois dela se perdem.
bmp-rle-incompleto = Os dados comprimidos da imagem estão estragados ou cortados: só { $linhas } de { $total } linhas puderam ser lidas; o resto fica com a primeira cor da paleta.
bmp-cores-demais = O cabeçalho diz que a imagem usa { $cores } cores, mais do que { $bits } bits por pixel permitem; corrigido.
bmp-embutida = A imagem BMP guarda dentro dela uma foto JPEG ou PNG, que nenhum leitor daqui decodifica; foi copiada como está, sem conferência.
bmp-concl-embutida = O arquivo pode ser salvo como está, mas não deu para conferir a imagem ({ $dims }).
bmp-concl-parcial = Dá para salvar a parte da imagem que está no arquivo ({ $dims }).
bmp-dimensoes-invalidas = O cabeçalho da imagem BMP diz que ela tem { $largura } x { $altura } pixels, medidas que não existem; sem as medidas certas não dá para desenhar a imagem.
bmp-compressao-invalida = O cabeçalho da imagem BMP indica um tipo de compressão que não existe ({ NUMBER($codigo, useGrouping: 0) }); sem ele não dá para ler os pixels.
bmp-bits-invalidos = O cabeçalho da imagem BMP indica { $bits } bits por pixel, um valor que não existe; sem ele não dá para ler os pixels.
bmp-rle-bits = O cabeçalho da imagem BMP indica compressão por sequências com { $bits } bits por pixel, uma combinação que nenhum programa lê; sem ela não dá para ler os pixels.
bmp-bits-sem-leitor = O cabeçalho da imagem BMP indica { $bits } bits por pixel, um formato raro que os programas de imagem não leem; não dá para conferir os pixels.
bmp-altura-impossivel = O cabeçalho diz que a imagem tem { $total } linhas, mas o arquivo não traz dados nem para uma linha inteira: é o cabeçalho que está estragado, e não sobra nada para mostrar.
bmp-altura-corrigida = O cabeçalho dizia que a imagem tem { $total } linhas, mas o arquivo só traz { $linhas }: era o cabeçalho que estava estragado, e a altura foi corrigida.
bmp-crlf = A imagem passou por uma transferência em modo texto, que pôs um byte a mais antes de cada quebra de linha e deslocou os pixels; os { $tamanho } inseridos foram retirados.
bmp-zeros-fim = { $tamanho } de zeros depois do fim da imagem (preenchimento deixado pelo disco ou pela cópia) foram retirados.
bmp-outro-arquivo = Depois do fim da imagem há { $tamanho } de outro arquivo, que não faz parte dela; foram deixados de fora.
bmp-bytes-inseridos = O arquivo tem { $tamanho } a mais do que o cabeçalho declara: foram inseridos bytes em algum ponto, e os pixels depois dele ficam deslocados.
bmp-obs-deslocados = pixels deslocados depois de um ponto desconhecido

## Motor de GIF

gif-examinando = Examinando a imagem GIF ({ $tamanho }).
gif-comeco = O começo da imagem GIF está estragado.
gif-lixo-antes = Havia { $tamanho } de dados estranhos antes do começo da imagem GIF; foram deixados de fora.
gif-parte-quadros = { $n ->
    [one] { $n } quadro inteiro ({ $dims })
   *[other] { $n } quadros inteiros ({ $dims })
}
gif-parte-ultimo = Último quadro
gif-obs-cortado = cortado: aparece só a parte de cima
gif-lixo = Há dados estranhos depois do último quadro; foram retirados.
gif-sem-fim = A imagem foi cortada e perdeu a marca de fim.
gif-concl-nada = Nenhum quadro da imagem pôde ser salvo.
gif-concl-saudavel = { $n ->
    [one] A imagem está saudável ({ $dims }, { $n } quadro).
   *[other] A imagem está saudável ({ $dims }, { $n } quadros).
}
gif-concl-reparavel = { $n ->
    [one] Dá para reparar por completo ({ $dims }, { $n } quadro).
   *[other] Dá para reparar por completo ({ $dims }, { $n } quadros).
}
gif-concl-parcial = { $n ->
    [one] Dá para salvar { $n } quadro inteiro e parte do último.
   *[other] Dá para salvar { $n } quadros inteiros e parte do último.
}
gif-quadro-descartado = O último quadro foi cortado cedo demais para ser salvo e ficou de fora.
gif-parte-estragados = Quadros com dados estragados: { $n }
gif-obs-estragados = salvos até onde dava para ler; o resto fica vazio
gif-quadros-estragados = Os dados de alguns quadros estão estragados no meio (quadros: { $n }); cada um foi salvo até onde dava para ler e o resto ficou vazio.
gif-quadros-perdidos = Alguns quadros estão estragados logo no começo e ficaram de fora (quadros: { $n }).
gif-concl-estragados = Dá para salvar a imagem, mas não inteira (quadros inteiros: { $n }; quadros estragados: { $estragados }).
gif-quadros-nao-conferidos = Quadros grandes e muito comprimidos não foram decodificados neste exame (quadros: { $n }); a conferência do reparo os lê inteiros.
gif-tela-vazia = A imagem declara uma tela sem largura ou sem altura: nenhum programa mostra seus quadros.
gif-concl-tela-vazia = Os quadros foram salvos (quadros: { $n }), mas a tela da imagem não tem tamanho e os programas não a mostram.
gif-tela-refeita = O começo da imagem (o tamanho da tela e a paleta geral) estava zerado; a tela foi refeita com { $dims } a partir dos quadros, que trazem paletas próprias.
gif-tela-refeita-cinza = O começo da imagem (o tamanho da tela e a paleta geral) estava zerado; a tela foi refeita com { $dims } a partir dos quadros, e os quadros sem paleta própria ficam em tons de cinza.
gif-concl-tela-refeita = Os quadros foram salvos (quadros: { $n }) numa tela refeita ({ $dims }), mas o começo da imagem se perdeu.
gif-obs-descartado = cortado cedo demais: ficou de fora
gif-concl-perdido-no-corte = Dá para salvar os quadros inteiros (quadros: { $n }; { $dims }), mas a imagem foi cortada e o quadro seguinte se perdeu.
gif-concl-sem-fim = Dá para salvar os quadros que estão no arquivo (quadros: { $n }; { $dims }), mas a imagem foi cortada: o que vinha depois, talvez outros quadros, se perdeu.

## Motor de PNG

png-examinando = Examinando a imagem PNG ({ $tamanho }).
png-modo-texto = A assinatura do começo foi alterada por uma transferência em modo texto; a imagem pode ter outros trechos alterados.
png-assinatura = A assinatura do começo da imagem está estragada.
png-lixo = { $tamanho } de dados estranhos entre os blocos foram pulados.
png-bloco-opcional = Bloco opcional "{ $bloco }" estragado, retirado.
png-crc = { $n ->
    [one] { $n } bloco com a conferência (CRC) errada; muitos programas recusam a imagem por isso.
   *[other] { $n } blocos com a conferência (CRC) errada; muitos programas recusam a imagem por isso.
}
png-sem-ihdr = Falta o bloco que diz o tamanho e as cores da imagem (IHDR).
png-concl-sem-ihdr = Sem o cabeçalho, não dá para saber como desenhar a imagem.
png-ihdr-invalido = O bloco que diz o tamanho e as cores da imagem (IHDR) traz valores que nenhuma imagem PNG pode ter.
png-paleta-a-mais = Havia uma paleta (PLTE) a mais ou fora do lugar, que os programas recusam; foi retirada.
png-bloco-critico = O bloco { $bloco } diz ser indispensável, mas nenhum programa o conhece e todos recusam a imagem por causa dele; foi retirado.
png-concl-sem-paleta = Sem a paleta, não dá para saber as cores da imagem.
png-sem-paleta = A imagem é feita de cores de uma paleta, mas a paleta (PLTE) falta ou está estragada.
png-sem-pixels = A imagem não tem dados de pixels.
png-sem-fim = Falta a marca de fim da imagem (arquivo cortado).
png-estragado-comeco = Os dados da imagem estão estragados logo no começo; quase nada pôde ser lido.
png-concl-nada = Não sobrou parte visível da imagem.
png-cortada = A imagem foi cortada: cerca de { $linhas } de { $total } linhas estão no arquivo; o resto fica preto ou transparente.
png-fim-comprimido = Os dados comprimidos não terminam direito, mas todos os pixels estão lá.
png-dados-estragados = Os dados da imagem estão estragados (a conferência de um bloco não bate): só as primeiras { $linhas } de { $total } linhas são confiáveis; as de baixo podem aparecer embaralhadas ou pretas.
png-dimensoes-corrigidas = As dimensões no cabeçalho não batiam com os dados da imagem; foram corrigidas para { $dims }.
png-concl-parcial = Dá para salvar a parte de cima da imagem ({ $dims }).
png-zeros-fim = { $tamanho } de zeros depois do fim da imagem (preenchimento deixado pelo disco ou pela cópia) foram retirados.
png-outro-arquivo = Depois do fim da imagem há { $tamanho } de outro arquivo ({ $tipo }), que não faz parte dela; foram deixados de fora.
png-dados-depois = Havia { $tamanho } de dados estranhos depois do fim da imagem; foram deixados de fora.
png-quadros-perdidos = Quadros da animação inteiros no arquivo: { $n } de { $total }; os outros se perderam (arquivo cortado ou estragado) e ficaram de fora.
png-parte-animacao = Animação ({ $dims })
png-obs-quadros = { $n } de { $total } quadros
png-concl-quadros = Dá para salvar { $n } de { $total } quadros da animação ({ $dims }).

## Motor de JPEG

jpeg-bloco-exif = informações da câmera (EXIF)
jpeg-bloco-jfif = cabeçalho JFIF
jpeg-bloco-icc = perfil de cor
jpeg-bloco-photoshop = informações do Photoshop
jpeg-bloco-comentario = comentário
jpeg-bloco-app = dados extras APP{ $n }
jpeg-bloco-outro = bloco { $codigo }
jpeg-examinando = Examinando a foto JPEG ({ $tamanho }).
jpeg-sem-comeco = O começo da foto sumiu (as tabelas que dizem como decodificá-la). Para refazer é preciso uma foto de referência da mesma câmera; esse recurso chega numa próxima versão.
jpeg-concl-sem-comeco = Não encontrei o começo da foto neste arquivo.
jpeg-lixo-antes = Havia { $tamanho } de dados estranhos antes do começo da foto.
jpeg-lixo-pulado = { $tamanho } estranhos pulados.
jpeg-bloco-estragado = O bloco de { $bloco } está estragado e faz muitos programas recusarem a foto; foi retirado.
jpeg-obs-retirado = estragado, retirado
jpeg-sem-tabelas = Faltam as tabelas que dizem como decodificar a foto. Para refazer é preciso uma foto de referência da mesma câmera; esse recurso chega numa próxima versão.
jpeg-concl-sem-tabelas = A foto não pode ser decodificada sem as tabelas do começo.
jpeg-sem-varredura = A foto tem as tabelas e o cabeçalho, mas nenhum dado de imagem depois deles.
jpeg-concl-sem-varredura = Não há imagem para salvar: a foto acaba antes dos dados da imagem.
jpeg-sem-huffman = A foto não traz tabelas de Huffman próprias (comum em câmeras de vídeo).
jpeg-zeros-fim = { $tamanho } de zeros depois do fim da foto foram retirados.
jpeg-cortada = A foto foi cortada (cópia interrompida): a parte de baixo pode aparecer cinza.
parte-foto = Foto ({ $dims })
jpeg-obs-baixo = parte de baixo faltando
jpeg-concl-saudavel = A foto está saudável ({ $dims }).
jpeg-concl-reparavel = Dá para reparar a foto por completo ({ $dims }).
jpeg-concl-parcial = Dá para salvar a parte de cima da foto ({ $dims }).
jpeg-huffman-estragada = Uma tabela de Huffman (que diz como decodificar a foto) está estragada; foi trocada pela tabela padrão, e a foto pode aparecer com cores ou formas erradas.
jpeg-obs-huffman = decodificada com a tabela padrão
jpeg-concl-huffman = Dá para abrir a foto com a tabela padrão no lugar da estragada, mas ela pode sair com cores ou formas erradas ({ $dims }).
jpeg-quantizacao-padrao = Uma tabela de quantização (que diz a intensidade de cada detalhe e cor da foto) estava zerada ou se perdeu; a tabela padrão foi posta no lugar, e as cores e o contraste da foto ficam aproximados.
jpeg-obs-quantizacao = cores aproximadas (tabela padrão)
jpeg-concl-quantizacao = Dá para abrir a foto com a tabela padrão no lugar da perdida, mas as cores e o contraste ficam aproximados ({ $dims }).
jpeg-segmento-estragado = O bloco { $codigo } da foto está estragado e nenhum programa lê o que vem depois dele; a foto foi salva até ali.
jpeg-varredura-zeros = Um trecho de { $tamanho } zerado no meio dos dados da foto: essa parte da imagem se perdeu e pode aparecer borrada, deslocada ou cinza.
jpeg-reinicio-fora-de-ordem = Os marcadores de reinício dos dados da foto estão fora de ordem (um trecho se perdeu ou foi estragado): parte da imagem pode aparecer deslocada ou cinza.
jpeg-varredura-estragada = Os dados da foto estão estragados num trecho que o decodificador não consegue ler direito: essa parte da imagem pode aparecer borrada, deslocada ou com cores erradas.
jpeg-obs-varredura = um trecho estragado
jpeg-concl-varredura = Dá para abrir a foto, mas um trecho dela está estragado e pode aparecer borrado, deslocado ou cinza ({ $dims }).

## Motor de texto (txt, csv, json, xml, html, rtf...)

texto-examinando = Examinando o texto ({ $tamanho }).
texto-utf16 = Texto em UTF-16; o resultado sai em UTF-8, que todos os programas leem.
texto-zeros = { $n ->
    [one] { $n } trecho zerado, somando { $tamanho }, foi retirado (falha do disco ou gravação interrompida).
   *[other] { $n } trechos zerados, somando { $tamanho }, foram retirados (falha do disco ou gravação interrompida).
}
texto-latin1-misturado = { $n ->
    [one] { $n } caractere com acentuação em outra codificação (Latin-1) no meio do UTF-8; convertido.
   *[other] { $n } caracteres com acentuação em outra codificação (Latin-1) no meio do UTF-8; convertidos.
}
texto-latin1 = Texto em Latin-1 (Windows-1252), comum em sistemas antigos.
texto-json-fechado = O JSON foi cortado no meio; as listas e objetos abertos foram fechados.
texto-json-erros = O JSON tem um erro que não dá para corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-xml-erros = O XML tem um erro que não dá para corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-rtf-erros = O RTF tem um erro que não dá para corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-json-vazio = O JSON foi cortado antes do primeiro valor completo; não sobrou dado nenhum para salvar.
texto-xml-fechado = O arquivo foi cortado no meio; as marcas abertas foram fechadas.
texto-rtf-fechado = O RTF foi cortado no meio; foi fechado para o Word abrir.
texto-linhas = { $n ->
    [one] { $n } linha
   *[other] { $n } linhas
}
texto-parte = Texto ({ $linhas })
texto-obs-final = o final que foi cortado não volta
texto-obs-erro = erro na linha { $linha }, coluna { $coluna }
texto-concl-nada = O arquivo não tem texto aproveitável.
texto-concl-saudavel = O arquivo está saudável ({ $linhas }).
texto-concl-reparavel = Dá para reparar por completo ({ $linhas }).
texto-concl-parcial = Dá para salvar o texto até o ponto em que foi cortado ({ $linhas }).
texto-concl-erros = O texto foi salvo inteiro ({ $linhas }), mas tem um erro na linha { $linha }, coluna { $coluna }, e os programas podem recusar o arquivo.
texto-utf16-mantido = Texto em UTF-16, com a marca de ordem dos bytes, que os programas leem; fica como está.
texto-lixo-inicio = { $tamanho } de bytes estranhos antes do começo do texto foram retirados.
texto-lixo-fim = O texto foi cortado e seguido de { $tamanho } de bytes estranhos, que foram retirados.
texto-estragos = { $n ->
    [one] { $n } trecho estragado por bytes estranhos, com { $tamanho }, foi retirado; o texto que havia ali não volta.
   *[other] { $n } trechos estragados por bytes estranhos, somando { $tamanho }, foram retirados; o texto que havia ali não volta.
}
texto-obs-estragos = os trechos estragados foram retirados e não voltam
texto-utf16-soltos = { $n ->
    [one] { $n } byte solto no meio do UTF-16 (posto ali por uma transferência ou pelo disco) desalinhava o texto; foi retirado e o texto seguinte volta alinhado.
   *[other] { $n } bytes soltos no meio do UTF-16 (postos ali por uma transferência ou pelo disco) desalinhavam o texto; foram retirados e o texto seguinte volta alinhado.
}
texto-sete-bits = O texto passou por uma transferência de 7 bits, que apagou o bit mais alto de cada byte: os caracteres fora do ASCII (letras acentuadas e outros) ficaram errados e não voltam.
texto-concl-estragos = Dá para salvar o texto, menos os trechos estragados ({ $linhas }).
texto-latin1-convertido = O texto devia estar em UTF-8, mas está em Latin-1 (Windows-1252); foi convertido para UTF-8.
texto-codificacao = Texto na codificação { $codificacao }, anterior ao Unicode, comum em sistemas antigos; lido nela.
texto-codificacao-convertida = O texto devia estar em UTF-8, mas está em { $codificacao }; foi convertido para UTF-8.
texto-utf16-sem-marca = Texto em UTF-16 sem a marca de ordem dos bytes, que os programas leem; fica como está.
texto-enchimento = { $tamanho } de zeros depois do fim do texto (enchimento do disco) foram retirados; o texto está inteiro.
texto-rtf-cabecalho = O começo do RTF se perdeu; a cópia ganhou um cabeçalho novo (página de código { NUMBER($pagina, useGrouping: 0) }) para abrir nos programas.
val-rtf-chaves = chaves abertas no RTF
val-rtf-inicio = o RTF não começa com o cabeçalho de RTF
val-xml-erro = o XML não abre: { $erro } (linha { $linha }, coluna { $coluna })

## Identificação do arquivo

ident-vazio = O arquivo está vazio (0 bytes). Não há conteúdo para recuperar.
ident-zerado = O começo do arquivo está todo zerado. Isso costuma acontecer quando o arquivo foi gravado pela metade ou o disco perdeu esse trecho.
ident-outro-tipo = Pelo conteúdo, este arquivo é { $tipo } (.{ $ext }), não o que a extensão diz.

## Famílias de formatos

familia-zip = zip / Office moderno
familia-ole2 = Office antigo (OLE2)
familia-pdf = PDF
familia-texto = texto e dados
familia-imagem = imagem
familia-audio = áudio
familia-video = vídeo
familia-compactado = compactado
familia-cad = CAD e 3D
familia-fotoraw = foto RAW
familia-emailbanco = e-mail e banco de dados
familia-fonte = fonte

## Tipos de arquivo (descrição de cada extensão)

tipo-docx = Documento do Word
tipo-docm = Documento do Word com macros
tipo-dotx = Modelo do Word
tipo-dotm = Modelo do Word com macros
tipo-xlsx = Planilha do Excel
tipo-xlsm = Planilha do Excel com macros
tipo-xltx = Modelo do Excel
tipo-xltm = Modelo do Excel com macros
tipo-pptx = Apresentação do PowerPoint
tipo-pptm = Apresentação do PowerPoint com macros
tipo-ppsx = Apresentação de slides do PowerPoint
tipo-potx = Modelo do PowerPoint
tipo-odt = Texto do LibreOffice
tipo-ods = Planilha do LibreOffice
tipo-odp = Apresentação do LibreOffice
tipo-odg = Desenho do LibreOffice
tipo-ott = Modelo de texto do LibreOffice
tipo-epub = Livro digital EPUB
tipo-xps = Documento XPS
tipo-oxps = Documento OpenXPS
tipo-vsdx = Diagrama do Visio
tipo-pages = Documento do Pages (Apple)
tipo-numbers = Planilha do Numbers (Apple)
tipo-key = Apresentação do Keynote (Apple)
tipo-3mf = Modelo 3D para impressão
tipo-kmz = Mapa do Google Earth
tipo-cbz = Revista em quadrinhos
tipo-zip = Arquivo compactado ZIP
tipo-jar = Programa Java
tipo-apk = Aplicativo Android
tipo-ipa = Aplicativo iOS
tipo-war = Aplicação web Java
tipo-nupkg = Pacote NuGet
tipo-rar = Arquivo compactado RAR
tipo-7z = Arquivo compactado 7-Zip
tipo-tar = Arquivo TAR
tipo-gz = Arquivo compactado GZIP
tipo-tgz = Arquivo TAR compactado
tipo-bz2 = Arquivo compactado BZIP2
tipo-xz = Arquivo compactado XZ
tipo-cab = Arquivo CAB do Windows
tipo-iso = Imagem de disco ISO
tipo-doc = Documento do Word 97-2003
tipo-dot = Modelo do Word 97-2003
tipo-xls = Planilha do Excel 97-2003
tipo-xlt = Modelo do Excel 97-2003
tipo-ppt = Apresentação do PowerPoint 97-2003
tipo-pps = Slides do PowerPoint 97-2003
tipo-pot = Modelo do PowerPoint 97-2003
tipo-msg = Mensagem do Outlook
tipo-vsd = Diagrama do Visio 2003
tipo-pub = Publicação do Publisher
tipo-mpp = Projeto do MS Project
tipo-pdf = Documento PDF
tipo-ai = Arte do Illustrator
tipo-txt = Texto simples
tipo-rtf = Texto formatado RTF
tipo-csv = Tabela CSV
tipo-tsv = Tabela TSV
tipo-html = Página web
tipo-htm = Página web
tipo-xml = Dados XML
tipo-json = Dados JSON
tipo-md = Texto Markdown
tipo-sql = Script SQL
tipo-log = Registro de eventos
tipo-ini = Configuração INI
tipo-eml = E-mail
tipo-ics = Evento de calendário
tipo-vcf = Contato vCard
tipo-srt = Legenda
tipo-jpg = Foto JPEG
tipo-jpeg = Foto JPEG
tipo-png = Imagem PNG
tipo-gif = Imagem GIF
tipo-bmp = Imagem BMP
tipo-tif = Imagem TIFF
tipo-tiff = Imagem TIFF
tipo-webp = Imagem WebP
tipo-heic = Foto HEIC (iPhone)
tipo-heif = Foto HEIF
tipo-psd = Imagem do Photoshop
tipo-ico = Ícone
tipo-svg = Imagem vetorial SVG
tipo-mp3 = Música MP3
tipo-wav = Áudio WAV
tipo-flac = Áudio FLAC
tipo-aac = Áudio AAC
tipo-m4a = Áudio M4A
tipo-ogg = Áudio OGG
tipo-opus = Áudio Opus
tipo-wma = Áudio do Windows Media
tipo-aiff = Áudio AIFF
tipo-amr = Gravação de voz AMR
tipo-mid = Música MIDI
tipo-mp4 = Vídeo MP4
tipo-mov = Vídeo QuickTime (iPhone)
tipo-m4v = Vídeo M4V
tipo-3gp = Vídeo de celular 3GP
tipo-avi = Vídeo AVI
tipo-mkv = Vídeo Matroska
tipo-webm = Vídeo WebM
tipo-wmv = Vídeo do Windows Media
tipo-flv = Vídeo Flash
tipo-mts = Vídeo de filmadora AVCHD
tipo-m2ts = Vídeo Blu-ray/AVCHD
tipo-mpg = Vídeo MPEG
tipo-ts = Vídeo MPEG-TS
tipo-dxf = Desenho CAD DXF
tipo-dwg = Desenho do AutoCAD
tipo-dwf = Desenho DWF
tipo-skp = Modelo do SketchUp
tipo-stl = Modelo 3D STL
tipo-obj = Modelo 3D OBJ
tipo-step = Modelo CAD STEP
tipo-stp = Modelo CAD STEP
tipo-igs = Modelo CAD IGES
tipo-ifc = Modelo BIM IFC
tipo-cr2 = Foto RAW Canon
tipo-cr3 = Foto RAW Canon
tipo-nef = Foto RAW Nikon
tipo-arw = Foto RAW Sony
tipo-dng = Foto RAW DNG
tipo-orf = Foto RAW Olympus
tipo-rw2 = Foto RAW Panasonic
tipo-raf = Foto RAW Fujifilm
tipo-pst = Caixa de e-mail do Outlook
tipo-ost = Caixa offline do Outlook
tipo-mbox = Caixa de e-mail MBOX
tipo-sqlite = Banco de dados SQLite
tipo-db = Banco de dados
tipo-mdb = Banco do Access 2003
tipo-accdb = Banco do Access
tipo-ttf = Fonte TrueType
tipo-otf = Fonte OpenType
tipo-woff = Fonte web

## Trabalho com um arquivo (app e linha de comando)

tipo-nao-reconhecido = Tipo não reconhecido
nao-consegui-ler-arquivo = Não consegui ler o arquivo: { $erro }
sem-motor = O motor de reparo deste tipo de arquivo chega numa próxima versão.
original-somente-leitura = Original aberto só para leitura. Impressão digital guardada (SHA-256 { $sha }…).
original-intacto = O original continua exatamente igual (SHA-256 conferido).
original-sumiu = O original não está mais em { $caminho }: foi apagado ou movido durante o trabalho.
nao-foi-possivel-reparar = Não foi possível reparar: { $erro }
relatorio-falhou = Não consegui gravar o relatório: { $erro }
erro-criar-pasta = a pasta { $caminho } não pôde ser criada ({ $erro })
erro-gravar-copia = a cópia reparada { $caminho } não pôde ser gravada ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = o disco é só de leitura
motivo-sem-espaco = não há espaço livre no disco
motivo-sem-permissao = não há permissão para gravar ali
motivo-nome-ocupado = já existe ali algo com esse nome que não é uma pasta
motivo-sistema = o sistema recusou a operação (erro { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = Não dá para gravar a cópia reparada em { $caminho }: { $motivo }.
# O relatório fica ao lado da cópia reparada, por exemplo: foto (reparado).jpg - relatório.txt
nome-relatorio = relatório
nome-encurtado = O nome passava do limite de 255 bytes do sistema de arquivos e foi encurtado: { $nome }

## Etapas do diário (relatório)

etapa-inicio = início
etapa-diagnostico = diagnóstico
etapa-reparo = reparo
etapa-validacao = validação
etapa-fim = fim
etapa-extracao = extração
