# Tessel Repair — mensagens em português europeu (pt-PT).
# O idioma de referência é o pt-BR: todos os ids do pt-BR devem existir aqui, com as mesmas variáveis.

## Comum

arquivo = ficheiro
sufixo-reparado = reparado
pasta-reparados = Reparados
nada-aproveitavel = nenhum conteúdo aproveitável
nada-aproveitavel-motivo = nenhum conteúdo aproveitável. { $motivo }
motivo-desconhecido = motivo desconhecido
reparo-gravado = Ficheiro reparado guardado em { $caminho }
validacao-ok = Verificado com um leitor independente: o ficheiro reparado abre sem erros.
validacao-ok-partes = Verificado com um leitor independente: abre e { $n ->
    [one] { $n } parte é lida
   *[other] as { $n } partes são lidas
} sem erros.
validacao-parcial = O ficheiro reparado abre; { $ok } de { $total } partes são lidas sem erros.
validacao-falhou = O leitor independente não conseguiu abrir o resultado: { $motivo }
val-achado-nao-abre = A cópia reparada não abre no leitor independente: { $motivo }
val-achado-erro = O leitor independente abre a cópia reparada, mas assinala um erro: { $motivo }
val-achado-partes = O leitor independente só lê sem erros { $ok } de { $total } partes da cópia reparada.
val-achado-nada-lido = O leitor independente abre a cópia reparada, mas não lê nenhuma parte dela.
val-achado-medida = O leitor independente lê por inteiro na cópia reparada só parte do conteúdo que o ficheiro declara.
val-concl-nao-confirmado = Recuperação parcial: o leitor independente não confirma que a cópia reparada está completa.

## Motores

motor-zip = zip / Office moderno
motor-pdf = PDF
motor-ole2 = Office antigo
motor-wav = áudio WAV
motor-mp3 = áudio MP3
motor-mp4 = vídeo MP4/MOV
motor-jpeg = fotografia JPEG
motor-png = imagem PNG
motor-gif = imagem GIF
motor-bmp = imagem BMP
motor-texto = texto e dados

## Zip: resumo vindo do diagnóstico do zip

zip-bytes-antes = O ficheiro tem { $n ->
    [one] { $n } byte estranho
   *[other] { $n } bytes estranhos
} antes do início do zip.
zip-sem-indice = O índice do fim do ficheiro desapareceu (ficheiro cortado ou final perdido).
zip-indice-incompleto = O índice do fim do ficheiro está incompleto: lista { $lidas } de { $declaradas ->
    [one] { $declaradas } item
   *[other] { $declaradas } itens
}.
zip-final-zerado = O final do ficheiro está a zeros ({ $n } bytes).
zip-resumo-saudavel = O ficheiro está em bom estado.
zip-resumo-reparavel = É possível repará-lo por completo.
zip-resumo-parcial = É possível recuperar uma parte do conteúdo.
zip-resumo-irrecuperavel = Não há conteúdo aproveitável.

## Estado das partes e veredicto

estado-integro = íntegro
estado-com-erros = com erros
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = não verificado
estado-refeito = refeito
veredito-saudavel = Em bom estado
veredito-reparavel = Reparável
veredito-parcial = Recuperação parcial
veredito-irrecuperavel = Irreparável
sinal-verde = verde
sinal-amarelo = amarelo
sinal-vermelho = vermelho

## Erros ao abrir o original

erro-nao-encontrado = ficheiro não encontrado: { $caminho }
erro-nao-e-arquivo = não é um ficheiro: { $caminho }
erro-leitura = erro de leitura: { $erro }
erro-original-mudou = o original foi alterado durante o trabalho (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = o original foi encurtado por outro programa durante o trabalho: { $caminho }
erro-caminho-longo = caminho demasiado longo para o sistema: { $caminho }
erro-leitura-arquivo = erro de leitura em { $caminho }: { $erro }

## Relatório (.txt)

rel-titulo = TESSEL REPAIR - RELATÓRIO DE REPARAÇÃO
rel-original = Original
rel-tamanho = Tamanho
rel-resultado = Resultado
rel-situacao = Estado
rel-sinal = sinal { $cor }
rel-situacao-nao-abre = { $situacao }; a cópia não abre no leitor independente
rel-situacao-erro = { $situacao }; o leitor independente assinala um erro na cópia
rel-situacao-partes = { $situacao }; o leitor independente só leu sem erros { $ok } de { $total } partes da cópia
rel-situacao-nada-lido = { $situacao }; o leitor independente não leu nenhuma parte da cópia
rel-partes = Partes
rel-contagem = íntegras: { $integros }, com erros: { $com_erros }, parciais: { $parciais }, perdidas: { $perdidos }, não verificadas: { $nao_conferidos }, refeitas: { $refeitos }
rel-recuperado = Recuperado
rel-recuperado-tudo = 100% do conteúdo
rel-recuperado-cerca = cerca de { $pct }% do conteúdo
rel-recuperado-desconhecido = tudo o que ainda estava no ficheiro (o tamanho original da parte cortada é desconhecido)
rel-errado = O QUE ESTAVA ERRADO
rel-partes-titulo = PARTES DO FICHEIRO
rel-passos = PASSO A PASSO
resumo-nome = resumo da reparação
resumo-titulo = TESSEL REPAIR - RESUMO DA REPARAÇÃO
resumo-arquivos = Ficheiros indicados: { $n }
resumo-completo = reparado
resumo-parcial = recuperado em parte
resumo-nao-conferido = cópia não verificada
resumo-falhou = a reparação falhou
resumo-sem-conserto = irreparável
resumo-saudavel = em bom estado, deixado como está
resumo-sem-motor = tipo ainda sem reparação
resumo-desconhecido = tipo desconhecido
resumo-copia = cópia: { $saida }

## Motor de zip (Word, Excel e PowerPoint modernos, ODF, EPUB, zip)

zip-analisando = A analisar { $tamanho } de dados.
zip-assinatura-ok = O início do ficheiro tem a assinatura de zip (PK).
zip-sem-assinatura = O ficheiro não começa com a assinatura de zip. O início pode estar danificado; vou procurar os ficheiros internos no resto.
zip-final-zerado-diario = O final do ficheiro está a zeros ({ $tamanho }, { $pct }% do ficheiro). Normalmente isto significa que a gravação ou a cópia parou antes de terminar.
zip-indice-ok = O índice do fim do zip está inteiro e lista { $n ->
    [one] { $n } ficheiro
   *[other] { $n } ficheiros
}.
zip-indice-danificado = O índice do fim do zip existe, mas está danificado: lista { $declaradas ->
    [one] { $declaradas } ficheiro
   *[other] { $declaradas } ficheiros
} e só consegui ler { $lidas }.
zip-indice-ausente = Não encontrei o índice do fim do zip. É por isso que o Windows e outros programas dizem que o ficheiro está corrompido. Vou encontrar cada ficheiro interno pelo seu próprio cabeçalho.
zip-prefixo = Há { $tamanho } de dados antes do zip propriamente dito.
zip-anexo-pacote = Depois do fim do documento, a partir do byte { $posicao }, há { $tamanho } de outro ficheiro (um pacote { $tipo }). Não faz parte do documento e fica de fora da cópia.
zip-preenchimento = Depois do fim do zip há { $tamanho } de zeros, que apenas completam o último bloco do disco; isto não é dano.
zip-estranhos = Num troço danificado há dados de outro ficheiro (um pacote { $tipo }; ficheiros internos dele encontrados: { $n }). Não fazem parte do documento e ficam de fora da cópia.
zip-sem-nome = ficheiro { $n } do índice (nome ilegível)
zip-obs-sem-nome = o índice conta este ficheiro, mas nem o índice nem a pesquisa o encontraram
zip-varredura = { $n ->
    [one] A pesquisa encontrou { $n } cabeçalho de ficheiro interno.
   *[other] A pesquisa encontrou { $n } cabeçalhos de ficheiros internos.
}
zip-obs-alem-do-fim = o índice aponta para depois do fim do ficheiro (troço perdido)
zip-pelo-indice = { $n ->
    [one] Usei o índice para localizar mais { $n } ficheiro cujo cabeçalho estava estragado.
   *[other] Usei o índice para localizar mais { $n } ficheiros cujo cabeçalho estava estragado.
}
zip-xml-fechado = { $nome }: XML cortado; é possível aproveitar { $tamanho } fechando as marcas que ficaram abertas.
zip-obs-xml-fechado = XML fechado para poder abrir
zip-obs-xml-inutil = o troço guardado não tem XML aproveitável
zip-e-office = Pelo conteúdo, é um documento do Office moderno (Word, Excel ou PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: aponta para { $n } parte que se perdeu. Vou retirar essa referência, senão o Office acusa conteúdo ilegível.
   *[other] { $nome }: aponta para { $n } partes que se perderam. Vou retirar essas referências, senão o Office acusa conteúdo ilegível.
}
zip-obs-referencias = { $n ->
    [one] { $n } referência a uma parte perdida removida
   *[other] { $n } referências a partes perdidas removidas
}
zip-peca-workbook = o índice do livro, que lista as folhas
zip-peca-content-types = o mapa de tipos do documento
zip-peca-rels = a ligação ao conteúdo principal
zip-peca-mimetype = o tipo do documento, que fica no início do ficheiro
zip-peca-manifesto = a lista das partes do documento
zip-refazer-peca = Falta ou está estragado { $nome } ({ $descricao }). Sem ele o Office recusa o ficheiro; vou refazê-lo.
zip-obs-refeito = refeito a partir das partes encontradas ({ $descricao })
zip-concl-saudavel = O zip está em bom estado: { $total ->
    [one] { $total } ficheiro interno, verificado.
   *[other] { $total } ficheiros internos, todos verificados.
}
zip-concl-reparavel = É possível reparar por completo: { $integros } de { $total ->
    [one] { $total } ficheiro está íntegro
   *[other] { $total } ficheiros estão íntegros
}; só a estrutura precisa de ser refeita.
zip-concl-parcial = Recuperação parcial — íntegros: { $integros }, com erros: { $com_erros }, parciais: { $parciais }, perdidos: { $perdidos } (cerca de { $pct }% dos dados).
zip-concl-irrecuperavel = Não encontrei nenhum conteúdo aproveitável neste ficheiro.
zip-obs-trecho-sumiu = os dados estavam num troço que já não existe
zip-principal-perdido = { $nome } perdeu-se: é a parte que guarda o conteúdo do documento, e a cópia fica sem esse conteúdo.
zip-obs-senha = protegido por palavra-passe: copiado tal como está, sem verificar
zip-obs-compressao = compressão { $metodo } ainda não suportada: copiado tal como está
zip-obs-sem-crc = sem CRC para verificar
zip-obs-crc-diferente = lido até ao fim, mas o conteúdo não corresponde ao original (CRC diferente)
zip-obs-acaba-no-comeco = os dados acabam logo no início
zip-obs-cortado = o ficheiro foi cortado a meio deste item; guardei a parte inicial
zip-obs-ilegivel = os dados ficam ilegíveis a meio ({ $erro }); guardei o que vinha antes
zip-gravando = A gravar o ficheiro reparado em { $caminho }
zip-item-perdido = { $nome }: perdido, fica de fora ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } guardados — { $obs }.
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = o pacote guarda o nome deste ficheiro duas vezes e uma das cópias foi danificada; a outra diz “{ $nome }”
zip-validacao-ok = Verificado com um leitor independente: o zip abre e { $total ->
    [one] { $total } ficheiro interno é lido sem erros.
   *[other] os { $total } ficheiros internos são lidos sem erros.
}
zip-validacao-parcial = O zip abre, e { $ok } de { $total } ficheiros internos são lidos sem erros; os restantes não puderam ser lidos por completo.
zip-validacao-falhou = O ficheiro gravado não abriu no leitor independente: { $erro }
deflate-parou = o fluxo deflate deixou de avançar
deflate-invalido = deflate inválido: { $erro }
deflate-erro-distancia = uma repetição aponta para antes do início dos dados
deflate-erro-bloco-guardado = o tamanho de um bloco sem compressão está corrompido
deflate-erro-tipo-bloco = um bloco comprimido tem um tipo que não existe
deflate-erro-tabela = a tabela de códigos de um bloco está corrompida
deflate-erro-codigo = há um código que não existe na tabela do bloco
deflate-erro-dicionario = os dados pedem um dicionário que não vem com eles
deflate-erro-generico = os dados comprimidos estão corrompidos
tamanho-desconhecido = tamanho desconhecido
zip-obs-dados-de-outro = os dados deste ficheiro estão dentro dos de outro ficheiro do pacote; não foi copiado
zip-sobrepostos = { $n ->
    [one] { $n } ficheiro interno aponta para dados de outro; não foi copiado, para a cópia não crescer sem fim.
   *[other] { $n } ficheiros internos apontam para dados de outros; não foram copiados, para a cópia não crescer sem fim.
}
zip-bomba = O pacote expande-se muito além do que um ficheiro deste tamanho pode conter (uma bomba de compressão); parei sem gravar a cópia.

## Motor de PDF

pdf-examinando = A examinar o PDF ({ $tamanho }).
pdf-cabecalho = Cabeçalho de PDF versão { $versao } encontrado.
pdf-bytes-antes = Há { $n } bytes estranhos antes do início do PDF.
pdf-sem-cabecalho = O cabeçalho "%PDF" desapareceu. Vou procurar os objetos mesmo assim.
pdf-varredura = Varrimento: { $n } objetos encontrados no ficheiro, { $problemas } com problemas.
pdf-criptografado = O PDF está protegido (cifrado). Os dados vão ser mantidos como estão, sem descomprimir.
pdf-objeto-problema = Objeto { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = Não encontrei nenhum objeto de PDF aproveitável neste ficheiro.
pdf-sem-paginas = Encontrei objetos soltos, mas nenhuma página. Não é possível montar um PDF.
pdf-pagina = Página { $n }
pdf-concl-nenhuma = O PDF não tem nenhuma página recuperável.
pdf-concl-saudavel = { $total ->
    [one] O PDF está em bom estado: { $total } página, estrutura verificada.
   *[other] O PDF está em bom estado: { $total } páginas, estrutura verificada.
}
pdf-concl-reparavel = { $total ->
    [one] É possível reparar por completo: { $total } página está inteira, só a estrutura precisa de ser refeita.
   *[other] É possível reparar por completo: as { $total } páginas estão inteiras, só a estrutura precisa de ser refeita.
}
pdf-concl-parcial = Recuperação parcial: { $integras } de { $total } páginas inteiras, { $parciais } com partes em falta e { $perdidas } perdidas.
pdf-sem-startxref = O final do PDF desapareceu (sem "startxref"): o ficheiro foi cortado ou a gravação não terminou.
pdf-sem-eof = Falta a marca de fim "%%EOF".
pdf-xref-ilegivel = A posição da tabela no fim do PDF está ilegível.
pdf-xref-fora = A tabela de posições não está onde o PDF indica (byte { $pos }).
pdf-xref-errada = A tabela de posições está errada: { $erradas } de { $total } objetos não estão onde ela indica.
pdf-xref-ok = Tabela de posições verificada: { $n } objetos no sítio certo.
pdf-obs-fluxo-cortado = fluxo cortado: { $salvos } guardados de { $total }
pdf-obs-dicionario = dicionário ilegível
pdf-obs-dicionario-resgatado = dicionário danificado: ficou o que ainda se lê
pdf-obs-fluxo-sobreposto = fluxo com outros dados gravados a meio: ficou o que ainda se lê
pdf-obs-valor-ilegivel = valor ilegível
pdf-obs-objeto-cortado = objeto cortado a meio
pdf-pacote-nao-suportado = Pacote de objetos { NUMBER($num, useGrouping: 0) } com compressão não suportada.
pdf-obs-pacote-cortado = estava num pacote comprimido que foi cortado
pdf-obs-pacote-danificado = estava num pacote comprimido danificado: o valor pode ter trechos errados
pdf-obs-valor-cortado = valor cortado dentro do pacote
pdf-pacotes = { $pacotes } pacotes de objetos comprimidos abertos: { $n } objetos.
pdf-catalogo-varredura = O trailer não aponta para o catálogo; encontrei o catálogo pelo varrimento.
pdf-catalogo-refeito = O catálogo do PDF desapareceu; foi refeito.
pdf-arvore-refeita = A árvore de páginas estava partida; foi refeita com as { $n } páginas encontradas.
pdf-obs-trocado-vazio = objeto perdido, substituído por um vazio
pdf-buracos = { $n ->
    [one] { $n } objeto referido no PDF desapareceu (texto, imagem ou tipo de letra); no lugar dele ficou um vazio.
   *[other] { $n } objetos referidos no PDF desapareceram (texto, imagens ou tipos de letra); no lugar deles ficou um vazio.
}
pdf-obs-pagina-sumiu = o objeto da página desapareceu
pdf-obs-conteudo-sumiu = o conteúdo da página desapareceu
pdf-obs-conteudo-parcial = parte do conteúdo da página perdeu-se
pdf-vazio = O ficheiro está vazio (0 bytes): não há PDF nenhum para recuperar.
pdf-nao-e-pdf = Isto não parece um PDF: não tem o cabeçalho "%PDF" nem nenhum objeto de PDF. Talvez seja um ficheiro de outro tipo com o nome errado.
pdf-senha = O PDF está protegido por palavra-passe: sem ela não é possível ler, verificar nem reparar o conteúdo. Abra-o com a palavra-passe no programa de origem e guarde uma cópia sem proteção.
pdf-conteudo-danificado = Fluxos de conteúdo de página danificados: { $n }. Ficou o que ainda se lê em cada um.
pdf-conteudo-limite = Páginas com mais conteúdo do que o limite de leitura: { $n }. Não foram verificadas.
pdf-obs-conteudo-limite = conteúdo além do limite de leitura; não foi verificado
pdf-concl-parcial-limite = Recuperação parcial: { $integras } de { $total } páginas inteiras, { $parciais } com partes em falta, { $perdidas } perdidas e { $alem } além do limite de leitura, sem verificação.
pdf-conferencia-sem-paginas = o leitor abriu a cópia, mas não encontrou nenhuma página nela
pdf-conferencia-referencias = a página { $n } cita mais fluxos de conteúdo do que o limite de leitura ({ $limite })
pdf-conferencia-bytes = o conteúdo da página { $n } ultrapassa o limite de leitura depois de descompactado
pdf-outro-documento = Depois do fim deste PDF há outro PDF inteiro colado a ele ({ $tamanho }). É outro ficheiro: ficou de fora da cópia.
pdf-recursos-danificados = Imagens, tipos de letra ou outros dados usados pelas páginas estão danificados: { $n }. Ficou o que ainda se lê em cada um.
pdf-objetos-alheios = Objetos de outro PDF gravados no meio deste: { $n }. Não fazem parte dele e ficaram de fora.

## Motor do Office antigo (doc, xls, ppt, msg)

ole2-planilha-padrao = Folha{ $n }
ole2-obs-setor-livre = a cadeia aponta para um setor marcado como livre
ole2-obs-voltas = a cadeia anda em círculo (setor repetido)
ole2-obs-setor-fora = o setor { NUMBER($setor, useGrouping: 0) } está fora da tabela
ole2-obs-sequencia = { $problema }; lido em sequência a partir do primeiro setor (pode ter trechos trocados)
ole2-obs-corrente-curta = cadeia demasiado curta
ole2-obs-acaba-antes = o ficheiro acaba antes: { $lido } de { $total }
ole2-obs-fora-do-arquivo = parte dos dados ficou fora do ficheiro
ole2-examinando = A examinar o documento do Office antigo ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = Não consegui montar o contentor novo: { $erro }
ole2-concl-nada = O documento não tem nenhum conteúdo aproveitável.
ole2-concl-saudavel = O documento está em bom estado: { $total } partes internas, todas verificadas.
ole2-concl-reparavel = É possível reparar por completo: o conteúdo está inteiro, só a estrutura tem de ser refeita.
ole2-concl-parcial = Recuperação parcial: { $integras } partes inteiras, { $com_erros } com possíveis erros, { $parciais } incompletas e { $perdidas } perdidas.
ole2-pequeno = O ficheiro é pequeno demais para ser um documento do Office antigo.
ole2-assinatura = A assinatura do início do ficheiro está danificada. Vou tentar ler mesmo assim.
ole2-setor-invalido = O cabeçalho indica um tamanho de setor inválido ({ $valor }); vou usar 512.
ole2-fat-incompleta = A tabela de setores (FAT) está incompleta: { $lidas } de { $total } partes.
ole2-fat-fora = { $n ->
    [one] { $n } pedaço da tabela de setores ficou fora do ficheiro (ficheiro cortado).
   *[other] { $n } pedaços da tabela de setores ficaram fora do ficheiro (ficheiro cortado).
}
ole2-cortado = O ficheiro parece cortado: { $n } setores em uso estão para lá do fim.
ole2-diretorio-danificado = O diretório interno está danificado: { $problema }.
ole2-diretorio-achado = Encontrei o diretório procurando no ficheiro inteiro.
ole2-diretorio-sumiu = O diretório interno desapareceu: não é possível saber onde começa cada parte do documento.
ole2-diretorio-lido = Diretório lido: { $n } entradas.
ole2-mini-danificado = O bloco das partes pequenas está danificado: { $problema }.
ole2-minifat-danificada = A tabela das partes pequenas está danificada: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } parte estava solta da árvore do diretório; foi reaproveitada.
   *[other] { $n } partes estavam soltas da árvore do diretório; foram reaproveitadas.
}
ole2-obs-sem-dados = sem dados
ole2-sem-1table = Falta a tabela do Word (1Table): o Word pode não abrir, mas o texto pode ser guardado.
ole2-sem-current-user = Falta a parte "Current User" do PowerPoint.
ole2-tipo-word = documento do Word
ole2-tipo-excel = folha de cálculo do Excel
ole2-tipo-powerpoint = apresentação do PowerPoint
ole2-tipo-outlook = mensagem do Outlook
ole2-tipo-documento = documento
ole2-reconhecido = Conteúdo reconhecido: { $tipo }.
ole2-parte-planilha = Folha "{ $nome }"
ole2-obs-celulas = { $n } células guardadas (valores, sem formatação nem fórmulas)
ole2-concl-xlsx = A estrutura da folha de cálculo perdeu-se, mas { $celulas } células de { $planilhas ->
    [one] { $planilhas } folha foram guardadas
   *[other] { $planilhas } folhas foram guardadas
} numa folha de cálculo nova (.xlsx), sem formatação.
ole2-sufixo-dados = dados recuperados
ole2-sufixo-texto = texto recuperado
ole2-parte-texto = Texto do documento
ole2-obs-paragrafos = { $n } parágrafos guardados, sem formatação nem imagens
ole2-concl-docx = A estrutura do documento perdeu-se, mas o texto ({ $n } parágrafos) foi guardado num documento novo (.docx), sem formatação.
ole2-concl-nada-texto = Não restou estrutura nem texto legível neste documento.
ole2-obs-trechos = { $n } trechos de texto guardados, sem formatação
ole2-concl-txt = A estrutura do documento perdeu-se, mas os trechos de texto legíveis foram guardados num ficheiro .txt.
ole2-obs-leitura-demais = o diretório aponta para mais dados do que o ficheiro contém; esta parte ficou de fora
ole2-obs-continuacao = { $problema }; lido pela cadeia até onde ela vai e depois pelos setores seguintes (pode ter troços trocados)
ole2-entradas-perdidas = { $n ->
    [one] O diretório refere { $n } parte que nenhum setor guarda já; perdeu-se.
   *[other] O diretório refere { $n } partes que nenhum setor guarda já; perderam-se.
}
ole2-parte-entrada = Entrada { NUMBER($id, useGrouping: 0) } do diretório
ole2-obs-entrada-perdida = nenhum setor guarda já esta entrada do diretório
ole2-nomes-consertados = { $n ->
    [one] { $n } nome de parte estava estragado e foi corrigido.
   *[other] { $n } nomes de partes estavam estragados e foram corrigidos.
}
ole2-sem-principal = Falta a parte principal do documento: o contentor sozinho não mostraria nada dele, por isso procurei o conteúdo nos bytes do ficheiro.
ole2-principal-danificado = A parte principal "{ $nome }" está danificada: o conteúdo encontrado nos bytes do ficheiro rende mais do que ela.
ole2-prefixo = Há { $tamanho } de outros dados antes do início do documento; foram deixados de fora.
ole2-protegido = O documento está protegido por palavra-passe: a cópia continua a pedir a mesma palavra-passe.
ole2-concl-protegido = O documento está protegido por palavra-passe: sem ela, o conteúdo cifrado não pode ser lido nem recuperado.
ole2-concl-outro-tipo = Este ficheiro não é um documento do Office antigo: o conteúdo é de outro tipo ({ $tipo }).
ole2-concl-nao-conferido = A cópia foi montada, mas o leitor independente só leu { $ok } de { $total } partes dela.
ole2-obs-registros = os registos do próprio conteúdo não se sustentam: um leitor pode não mostrar o documento
ole2-fat-achada = { $n ->
    [one] Encontrei { $n } pedaço da tabela de setores procurando pelo ficheiro.
   *[other] Encontrei { $n } pedaços da tabela de setores procurando pelo ficheiro.
}
ole2-corte-mini = O cabeçalho diz que as partes pequenas vão até { $valor } bytes, mas a posição das partes mostra o limite de 4096; usei 4096.

## Áudio e vídeo (comum)

val-sem-trilha-audio = sem faixa de áudio
val-audio-ilegivel = não foi possível ler nenhum troço de áudio
parte-som = Som (0:00 a { $fim })
audio-concl-parcial = É possível recuperar { $tempo } de som.

## Motor de WAV

wav-examinando = A examinar o áudio WAV ({ $tamanho }).
wav-zerado = O ficheiro está todo a zeros: não há som para recuperar.
wav-riff = O início do ficheiro ("RIFF/WAVE") está danificado.
wav-tamanho-zerado = O tamanho total no cabeçalho está a zero (gravação interrompida).
wav-tamanho-diferente = O tamanho total no cabeçalho ({ $declarado }) não corresponde ao ficheiro ({ $real }).
wav-lixo-entre-blocos = Havia { $tamanho } de dados estranhos entre os blocos; foram ignorados.
wav-formato-zerado = O bloco de formato está a zeros; vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-formato-estragado = O bloco de formato está danificado (os seus valores não descrevem som nenhum); vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-amostra-corrigida = O tamanho de cada amostra no cabeçalho estava errado; foi corrigido.
wav-subformato-corrigido = O tipo de som do cabeçalho estendido estava danificado; foi corrigido.
wav-taxa-corrigida = A frequência de amostragem e a de bytes por segundo do cabeçalho não coincidem; o som foi lido a { $taxa } Hz.
wav-sem-formato = O bloco que indica o formato do som desapareceu; vou presumir CD (44,1 kHz, 16 bits, estéreo).
wav-formato = Formato: { $taxa } Hz, { $bits } bits, { $canais ->
    [one] { $canais } canal
   *[other] { $canais } canais
}{ $pcm }.
wav-sem-data = O marcador do bloco de som desapareceu; o som foi lido a partir do fim do cabeçalho.
wav-data-zerado = O tamanho do som no cabeçalho está a zero (gravação interrompida).
wav-cortado = O ficheiro foi cortado: o cabeçalho promete { $prometido } de som e há { $real }.
wav-sem-som = Não há som gravado neste ficheiro.
wav-obs-faltam = faltam cerca de { $tempo } do final
wav-obs-presumido = formato presumido: se o som sair acelerado ou com chiado, o original era diferente
wav-concl-saudavel = O áudio está em bom estado: { $tempo } de som.
wav-concl-reparavel = É possível reparar por completo: { $tempo } de som, só o cabeçalho tem de ser refeito.
wav-sete-bits = Todos os bytes do som perderam o bit mais alto (transferência de 7 bits): todas as amostras estão distorcidas e não é possível restaurá-las.
wav-crlf = O som passou por uma cópia em modo de texto, que trocou cada LF por CR LF: a partir de { $tempo } as amostras estão deslocadas e distorcidas.
wav-obs-sete-bits = todas as amostras perderam o bit mais alto
wav-concl-sete-bits = A cópia guarda { $tempo } de som, mas todo distorcido (transferência de 7 bits): nada dele está como era.
validacao-som-ok = Verificado com um leitor independente: os { $tempo } de som descodificam sem erros.
validacao-som-parcial = O ficheiro reparado abre; { $ok } de { $total } de som descodificam sem erros.
parte-som-trecho = Som ({ $inicio } a { $fim })
obs-quadros = { $n ->
    [one] { $n } trama
   *[other] { $n } tramas
}

## Motor de MP3

mp3-examinando = A examinar a música MP3 ({ $tamanho }).
mp3-etiqueta-ok = Etiqueta com nome, artista e capa intacta ({ $tamanho }).
mp3-etiqueta-ruim = A etiqueta do início (nome, artista, capa) está danificada e perturba os leitores; vai ser retirada.
mp3-nada = Não encontrei nenhum troço de som MP3 neste ficheiro.
mp3-concl-so-etiquetas = O ficheiro só tem etiquetas (nome, artista, capa), sem nenhum som MP3.
mp3-concl-camada-reservada = As tramas de som deste ficheiro trazem no cabeçalho uma camada MPEG reservada (um valor que não existe): nenhum leitor as consegue descodificar, e não é possível saber qual era a camada certa.
mp3-lixo-antes = Havia { $tamanho } de dados estranhos antes do início da música.
mp3-comeco-zerado = O início do ficheiro está a zeros ({ $tamanho }) onde havia som: perdeu-se cerca de { $tempo } do início.
mp3-preenchimento = Depois do último quadro havia { $tamanho } de zeros (enchimento, não é som); foram retirados.
mp3-formato = MPEG { $versao } camada { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Troço danificado em { $tempo }: o som salta esse pedaço e continua.
mp3-lixo-fora = { $tamanho } de dados danificados vão ficar de fora.
mp3-parte-estragados = Troços danificados
mp3-parte-danificados = Tramas danificadas (mantidas como estão)
mp3-obs-sem-som = sem som aproveitável
mp3-parte-fim = Fim cortado do som
mp3-obs-fim-desconhecido = nada no ficheiro diz quanto durava o som
mp3-cortado = O ficheiro termina a meio de uma trama (cópia ou transferência interrompida); o final pode estar em falta.
mp3-concl-saudavel = A música está em bom estado: { $tempo } de som.
mp3-concl-reparavel = É possível reparar por completo: { $tempo } de som.
mp3-concl-parcial-trechos = É possível recuperar { $tempo } de som; os troços danificados ficam de fora.
mp3-concl-parcial-final = É possível recuperar { $tempo } de som; o final do ficheiro foi cortado.
mp3-duracao-corrigida = A duração gravada no ficheiro estava errada (o leitor mostraria o tempo errado); foi corrigida.

## Motor de MP4/MOV

mp4-lixo-entre = Havia { $tamanho } de dados estranhos entre as partes do vídeo; foram retirados.
mp4-offsets-deslocados = Os endereços das amostras contam a partir do início real do vídeo, { $tamanho } adiante; foram acertados na cópia.
mp4-amostras-danificadas = A faixa { $nome } tem { $n } quadros com dados estragados por dentro (a zeros ou trocados); foram copiados como estão e vão aparecer ou soar com defeito.
mp4-obs-danificadas = quadros estragados: { $ruins } de { $total }
mp4-concl-danificado = É possível salvar { $tempo } de vídeo, mas alguns quadros estão estragados por dentro e vão aparecer ou soar com defeito.
mp4-lixo-fim = O fim do ficheiro tem { $tamanho } de dados estranhos; foram retirados.
mp4-outro-arquivo = Depois do vídeo vem outro ficheiro ({ $tamanho }), colado no fim dele; não faz parte do vídeo e foi deixado de fora.
mp4-mdat-corrigido = O tamanho da caixa de dados do vídeo estava errado (gravação interrompida); foi corrigido.
mp4-trilha-video = Vídeo
mp4-trilha-som = Som
mp4-trilha-legenda = Legendas
mp4-trilha-dados = Dados
mp4-examinando = A examinar o vídeo ({ $tamanho }).
mp4-sem-mdat = Não encontrei os dados do vídeo (caixa "mdat") neste ficheiro.
mp4-moov-cortado = O índice do vídeo (caixa "moov", que fica no fim) foi cortado.
mp4-moov-sumiu = O índice do vídeo (caixa "moov") desapareceu. Isto acontece quando a gravação é interrompida (bateria, cartão cheio, telemóvel desligado).
mp4-parte-dados = Dados do vídeo e do som
mp4-obs-sem-indice = as imagens estão no ficheiro, mas sem o índice não é possível saber onde começa cada uma
mp4-concl-sem-indice = Os dados do vídeo estão lá, mas o índice desapareceu. Para o refazer é preciso um vídeo de referência gravado pelo mesmo aparelho, com as mesmas definições; esta funcionalidade chega numa próxima versão.
mp4-moov-ilegivel = O índice do vídeo está ilegível.
mp4-obs-tabela-ilegivel = tabela de imagens ilegível; copiada tal como está
mp4-parte-trilha = { $nome } (0:00 a { $fim })
mp4-obs-quadros-faltam = { $boas } de { $total } imagens; faltam { $tempo } do final
mp4-cortado = O ficheiro foi cortado: parte das imagens que o índice enumera não está no ficheiro.
mp4-tabelas-incoerentes = As tabelas de imagens da faixa { $nome } não batem certo entre si (uma contagem promete mais do que a tabela guarda); foram refeitas só com as imagens que descrevem.
mp4-tabelas-desencontradas = As tabelas de imagens da faixa { $nome } não batem certo entre si: não é possível saber onde fica cada imagem, e a faixa foi copiada tal como está.
mp4-concl-saudavel = O vídeo está em bom estado: { $tempo } de duração.
mp4-concl-reparavel = É possível reparar por completo: { $tempo } de vídeo.
mp4-concl-parcial = É possível salvar { $tempo } de vídeo, até ao ponto em que o ficheiro foi cortado.
mp4-concl-parcial-trilha = É possível salvar { $tempo } de vídeo; o índice de uma faixa está estragado e ela foi copiada tal como está, sem verificação.
mp4-parte-fragmentos = { $n ->
    [one] { $n } fragmento de vídeo
   *[other] { $n } fragmentos de vídeo
}
mp4-fragmento-cortado = O último fragmento do vídeo foi cortado e fica de fora (alguns segundos do final).
mp4-fragmento-aparado = O último fragmento do vídeo foi cortado; ficaram os { $boas } de { $total } quadros dele que estão inteiros no ficheiro.
mp4-parte-ultimo = Último fragmento
mp4-obs-cortado = cortado
mp4-concl-frag-saudavel = O vídeo está em bom estado: { $n } fragmentos.
mp4-concl-frag-nada = Nenhum fragmento do vídeo está inteiro.
mp4-concl-nada-lido = Nenhum trecho do vídeo pôde ser lido: não há nada dele para salvar.
mp4-concl-frag-parcial = { $n ->
    [one] É possível salvar { $n } fragmento de vídeo.
   *[other] É possível salvar { $n } fragmentos de vídeo.
}
val-mp4-sem-moov = o índice do vídeo não foi encontrado no resultado
val-mp4-moov-ilegivel = o índice do vídeo ficou ilegível
val-mp4-sem-quadros = o vídeo não tem nenhuma imagem
mp4-validacao-ok = Verificado com um leitor independente: o ficheiro abre e todas as tramas ({ $n }) descodificam sem erros.
mp4-validacao-parcial = O ficheiro reparado abre; { $ok } de { $total } tramas descodificam sem erros.

## Imagens (comum)

val-imagem-sem-pixels = a imagem não tem píxeis
val-jpeg-linhas-alem-dos-dados = a fotografia declara { $total } linhas, mais do que os seus dados podem conter; só as primeiras { $linhas } foram lidas
dimensoes = { $largura } x { $altura } píxeis
parte-imagem = Imagem ({ $dims })
obs-linhas = { $linhas } de { $total } linhas
imagem-concl-saudavel = A imagem está em bom estado ({ $dims }).
imagem-concl-reparavel = É possível reparar a imagem por completo ({ $dims }).
imagem-curta = O ficheiro tem só { $tamanho }: é pequeno demais para conter uma imagem, por isso não há nada a recuperar.

## Motor de BMP

bmp-examinando = A examinar a imagem BMP ({ $tamanho }).
bmp-cabecalho = O cabeçalho da imagem BMP está danificado.
bmp-assinatura = A assinatura "BM" do início estava danificada; corrigida.
bmp-posicao = A posição dos píxeis no cabeçalho estava errada; corrigida.
bmp-cortada = A imagem foi cortada: { $linhas } de { $total } linhas estão no ficheiro; o resto fica preto.
bmp-tamanho = O tamanho do ficheiro no cabeçalho estava errado; corrigido.
bmp-planos = O número de planos de cor no cabeçalho estava errado; corrigido.
bmp-rle-estragado = Os dados comprimidos da imagem estão danificados (uma sequência passa do fim da linha): os píxeis depois dela perdem-se.
bmp-rle-incompleto = Os dados comprimidos da imagem estão danificados ou cortados: só { $linhas } de { $total } linhas puderam ser lidas; o resto fica com a primeira cor da paleta.
bmp-cores-demais = O cabeçalho diz que a imagem usa { $cores } cores, mais do que { $bits } bits por píxel permitem; corrigido.
bmp-embutida = A imagem BMP guarda dentro dela uma fotografia JPEG ou PNG, que nenhum leitor daqui descodifica; foi copiada tal como está, sem verificação.
bmp-concl-embutida = O ficheiro pode ser guardado tal como está, mas não foi possível verificar a imagem ({ $dims }).
bmp-concl-parcial = É possível salvar a parte da imagem que está no ficheiro ({ $dims }).
bmp-dimensoes-invalidas = O cabeçalho da imagem BMP diz que ela tem { $largura } x { $altura } píxeis, medidas que não existem; sem as medidas certas não é possível desenhar a imagem.
bmp-compressao-invalida = O cabeçalho da imagem BMP indica um tipo de compressão que não existe ({ NUMBER($codigo, useGrouping: 0) }); sem ele não é possível ler os píxeis.
bmp-bits-invalidos = O cabeçalho da imagem BMP indica { $bits } bits por píxel, um valor que não existe; sem ele não é possível ler os píxeis.
bmp-rle-bits = O cabeçalho da imagem BMP indica compressão por sequências com { $bits } bits por píxel, uma combinação que nenhum programa lê; sem ela não é possível ler os píxeis.
bmp-bits-sem-leitor = O cabeçalho da imagem BMP indica { $bits } bits por píxel, um formato raro que os programas de imagem não leem; não é possível conferir os píxeis.
bmp-altura-impossivel = O cabeçalho diz que a imagem tem { $total } linhas, mas o ficheiro não traz dados nem para uma linha inteira: é o cabeçalho que está danificado, e não sobra nada para mostrar.
bmp-altura-corrigida = O cabeçalho dizia que a imagem tem { $total } linhas, mas o ficheiro só traz { $linhas }: era o cabeçalho que estava danificado, e a altura foi corrigida.
bmp-crlf = A imagem passou por uma transferência em modo de texto, que pôs um byte a mais antes de cada quebra de linha e deslocou os píxeis; os { $tamanho } inseridos foram retirados.
bmp-zeros-fim = { $tamanho } de zeros depois do fim da imagem (enchimento deixado pelo disco ou pela cópia) foram retirados.
bmp-outro-arquivo = Depois do fim da imagem há { $tamanho } de outro ficheiro, que não faz parte dela; foram deixados de fora.
bmp-bytes-inseridos = O ficheiro tem { $tamanho } a mais do que o cabeçalho declara: foram inseridos bytes em algum ponto, e os píxeis depois dele ficam deslocados.
bmp-obs-deslocados = píxeis deslocados depois de um ponto desconhecido

## Motor de GIF

gif-examinando = A examinar a imagem GIF ({ $tamanho }).
gif-comeco = O início da imagem GIF está danificado.
gif-lixo-antes = Havia { $tamanho } de dados estranhos antes do início da imagem GIF; foram deixados de fora.
gif-parte-quadros = { $n ->
    [one] { $n } fotograma inteiro ({ $dims })
   *[other] { $n } fotogramas inteiros ({ $dims })
}
gif-parte-ultimo = Último fotograma
gif-obs-cortado = cortado: só aparece a parte de cima
gif-lixo = Há dados estranhos depois do último fotograma; foram retirados.
gif-sem-fim = A imagem foi cortada e perdeu a marca de fim.
gif-concl-nada = Nenhum fotograma da imagem pôde ser salvo.
gif-concl-saudavel = { $n ->
    [one] A imagem está em bom estado ({ $dims }, { $n } fotograma).
   *[other] A imagem está em bom estado ({ $dims }, { $n } fotogramas).
}
gif-concl-reparavel = { $n ->
    [one] É possível reparar por completo ({ $dims }, { $n } fotograma).
   *[other] É possível reparar por completo ({ $dims }, { $n } fotogramas).
}
gif-concl-parcial = { $n ->
    [one] É possível salvar { $n } fotograma inteiro e parte do último.
   *[other] É possível salvar { $n } fotogramas inteiros e parte do último.
}
gif-quadro-descartado = O último fotograma foi cortado cedo demais para ser salvo e ficou de fora.
gif-parte-estragados = Fotogramas com dados danificados: { $n }
gif-obs-estragados = guardados até onde era possível ler; o resto fica vazio
gif-quadros-estragados = Os dados de alguns fotogramas estão danificados a meio (fotogramas: { $n }); cada um foi guardado até onde era possível ler e o resto ficou vazio.
gif-quadros-perdidos = Alguns fotogramas estão danificados logo no início e ficaram de fora (fotogramas: { $n }).
gif-concl-estragados = É possível guardar a imagem, mas não inteira (fotogramas inteiros: { $n }; fotogramas danificados: { $estragados }).
gif-quadros-nao-conferidos = Fotogramas grandes e muito comprimidos não foram descodificados neste exame (fotogramas: { $n }); a verificação da reparação lê-os inteiros.
gif-tela-vazia = A imagem declara um ecrã sem largura ou sem altura: nenhum programa mostra os seus quadros.
gif-concl-tela-vazia = Os quadros foram guardados (quadros: { $n }), mas o ecrã da imagem não tem tamanho e os programas não a mostram.
gif-tela-refeita = O início da imagem (o tamanho do ecrã e a paleta geral) estava a zeros; o ecrã foi refeito com { $dims } a partir dos fotogramas, que trazem paletas próprias.
gif-tela-refeita-cinza = O início da imagem (o tamanho do ecrã e a paleta geral) estava a zeros; o ecrã foi refeito com { $dims } a partir dos fotogramas, e os fotogramas sem paleta própria ficam em tons de cinzento.
gif-concl-tela-refeita = Os fotogramas foram guardados (fotogramas: { $n }) num ecrã refeito ({ $dims }), mas o início da imagem perdeu-se.
gif-obs-descartado = cortado cedo demais: ficou de fora
gif-concl-perdido-no-corte = É possível guardar os fotogramas inteiros (fotogramas: { $n }; { $dims }), mas a imagem foi cortada e o fotograma seguinte perdeu-se.
gif-concl-sem-fim = É possível guardar os fotogramas que estão no ficheiro (fotogramas: { $n }; { $dims }), mas a imagem foi cortada: o que vinha depois, talvez outros fotogramas, perdeu-se.

## Motor de PNG

png-examinando = A examinar a imagem PNG ({ $tamanho }).
png-modo-texto = A assinatura do início foi alterada por uma transferência em modo de texto; a imagem pode ter outros trechos alterados.
png-assinatura = A assinatura do início da imagem está danificada.
png-lixo = Foram ignorados { $tamanho } de dados estranhos entre os blocos.
png-bloco-opcional = Bloco opcional "{ $bloco }" danificado, retirado.
png-crc = { $n ->
    [one] { $n } bloco com a verificação (CRC) errada; muitos programas recusam a imagem por isso.
   *[other] { $n } blocos com a verificação (CRC) errada; muitos programas recusam a imagem por isso.
}
png-sem-ihdr = Falta o bloco que indica o tamanho e as cores da imagem (IHDR).
png-concl-sem-ihdr = Sem o cabeçalho, não é possível saber como desenhar a imagem.
png-ihdr-invalido = O bloco que indica o tamanho e as cores da imagem (IHDR) traz valores que nenhuma imagem PNG pode ter.
png-paleta-a-mais = Havia uma paleta (PLTE) a mais ou fora do lugar, que os programas recusam; foi retirada.
png-bloco-critico = O bloco { $bloco } diz ser indispensável, mas nenhum programa o conhece e todos recusam a imagem por causa dele; foi retirado.
png-concl-sem-paleta = Sem a paleta, não é possível saber as cores da imagem.
png-sem-paleta = A imagem é feita de cores de uma paleta, mas a paleta (PLTE) falta ou está danificada.
png-sem-pixels = A imagem não tem dados de píxeis.
png-sem-fim = Falta a marca de fim da imagem (ficheiro cortado).
png-estragado-comeco = Os dados da imagem estão danificados logo no início; quase nada pôde ser lido.
png-concl-nada = Não sobrou nenhuma parte visível da imagem.
png-cortada = A imagem foi cortada: cerca de { $linhas } de { $total } linhas estão no ficheiro; o resto fica preto ou transparente.
png-fim-comprimido = Os dados comprimidos não terminam corretamente, mas todos os píxeis estão lá.
png-dados-estragados = Os dados da imagem estão danificados (a verificação de um bloco não bate certo): só as primeiras { $linhas } de { $total } linhas são fiáveis; as de baixo podem aparecer baralhadas ou pretas.
png-dimensoes-corrigidas = As dimensões no cabeçalho não correspondiam aos dados da imagem; foram corrigidas para { $dims }.
png-concl-parcial = É possível salvar a parte de cima da imagem ({ $dims }).
png-zeros-fim = { $tamanho } de zeros depois do fim da imagem (enchimento deixado pelo disco ou pela cópia) foram retirados.
png-outro-arquivo = Depois do fim da imagem há { $tamanho } de outro ficheiro ({ $tipo }), que não faz parte dela; foram deixados de fora.
png-dados-depois = Havia { $tamanho } de dados estranhos depois do fim da imagem; foram deixados de fora.
png-quadros-perdidos = Fotogramas da animação inteiros no ficheiro: { $n } de { $total }; os outros perderam-se (ficheiro cortado ou danificado) e ficaram de fora.
png-parte-animacao = Animação ({ $dims })
png-obs-quadros = { $n } de { $total } fotogramas
png-concl-quadros = É possível guardar { $n } de { $total } fotogramas da animação ({ $dims }).

## Motor de JPEG

jpeg-bloco-exif = informações da câmara (EXIF)
jpeg-bloco-jfif = cabeçalho JFIF
jpeg-bloco-icc = perfil de cor
jpeg-bloco-photoshop = informações do Photoshop
jpeg-bloco-comentario = comentário
jpeg-bloco-app = dados extra APP{ $n }
jpeg-bloco-outro = bloco { $codigo }
jpeg-examinando = A examinar a fotografia JPEG ({ $tamanho }).
jpeg-sem-comeco = O início da fotografia desapareceu (as tabelas que dizem como descodificá-la). Para a refazer é preciso uma fotografia de referência da mesma câmara; esse recurso chega numa próxima versão.
jpeg-concl-sem-comeco = Não encontrei o início da fotografia neste ficheiro.
jpeg-lixo-antes = Havia { $tamanho } de dados estranhos antes do início da fotografia.
jpeg-lixo-pulado = { $tamanho } estranhos ignorados.
jpeg-bloco-estragado = O bloco de { $bloco } está danificado e faz muitos programas recusarem a fotografia; foi retirado.
jpeg-obs-retirado = danificado, retirado
jpeg-sem-tabelas = Faltam as tabelas que dizem como descodificar a fotografia. Para a refazer é preciso uma fotografia de referência da mesma câmara; esse recurso chega numa próxima versão.
jpeg-concl-sem-tabelas = A fotografia não pode ser descodificada sem as tabelas do início.
jpeg-sem-varredura = A fotografia tem as tabelas e o cabeçalho, mas nenhum dado de imagem depois deles.
jpeg-concl-sem-varredura = Não há imagem para guardar: a fotografia acaba antes dos dados da imagem.
jpeg-sem-huffman = A fotografia não traz tabelas de Huffman próprias (comum em câmaras de vídeo).
jpeg-zeros-fim = Foram retirados { $tamanho } de zeros depois do fim da fotografia.
jpeg-cortada = A fotografia foi cortada (cópia interrompida): a parte de baixo pode aparecer cinzenta.
parte-foto = Fotografia ({ $dims })
jpeg-obs-baixo = falta a parte de baixo
jpeg-concl-saudavel = A fotografia está em bom estado ({ $dims }).
jpeg-concl-reparavel = É possível reparar a fotografia por completo ({ $dims }).
jpeg-concl-parcial = É possível salvar a parte de cima da fotografia ({ $dims }).
jpeg-huffman-estragada = Uma tabela de Huffman (que diz como descodificar a fotografia) está danificada; foi trocada pela tabela padrão, e a fotografia pode aparecer com cores ou formas erradas.
jpeg-obs-huffman = descodificada com a tabela padrão
jpeg-concl-huffman = É possível abrir a fotografia com a tabela padrão no lugar da danificada, mas pode sair com cores ou formas erradas ({ $dims }).
jpeg-quantizacao-padrao = Uma tabela de quantização (que indica a intensidade de cada detalhe e cor da fotografia) estava a zeros ou perdeu-se; foi posta a tabela padrão no lugar, e as cores e o contraste da fotografia ficam aproximados.
jpeg-obs-quantizacao = cores aproximadas (tabela padrão)
jpeg-concl-quantizacao = É possível abrir a fotografia com a tabela padrão no lugar da perdida, mas as cores e o contraste ficam aproximados ({ $dims }).
jpeg-segmento-estragado = O bloco { $codigo } da fotografia está danificado e nenhum programa lê o que vem depois dele; a fotografia foi guardada até ali.
jpeg-varredura-zeros = Um troço de { $tamanho } a zeros no meio dos dados da fotografia: essa parte da imagem perdeu-se e pode aparecer desfocada, deslocada ou cinzenta.
jpeg-reinicio-fora-de-ordem = Os marcadores de reinício dos dados da fotografia estão fora de ordem (um troço perdeu-se ou foi danificado): parte da imagem pode aparecer deslocada ou cinzenta.
jpeg-varredura-estragada = Os dados da fotografia estão danificados num troço que o descodificador não consegue ler corretamente: essa parte da imagem pode aparecer desfocada, deslocada ou com cores erradas.
jpeg-obs-varredura = um troço danificado
jpeg-concl-varredura = É possível abrir a fotografia, mas um troço dela está danificado e pode aparecer desfocado, deslocado ou cinzento ({ $dims }).

## Motor de texto (txt, csv, json, xml, html, rtf...)

texto-examinando = A examinar o texto ({ $tamanho }).
texto-utf16 = Texto em UTF-16; o resultado sai em UTF-8, que todos os programas leem.
texto-zeros = { $n ->
    [one] { $n } troço a zeros, num total de { $tamanho }, foi retirado (falha do disco ou gravação interrompida).
   *[other] { $n } troços a zeros, num total de { $tamanho }, foram retirados (falha do disco ou gravação interrompida).
}
texto-latin1-misturado = { $n ->
    [one] { $n } carácter acentuado noutra codificação (Latin-1) no meio do UTF-8; convertido.
   *[other] { $n } caracteres acentuados noutra codificação (Latin-1) no meio do UTF-8; convertidos.
}
texto-latin1 = Texto em Latin-1 (Windows-1252), comum em sistemas antigos.
texto-json-fechado = O JSON foi cortado a meio; as listas e os objetos abertos foram fechados.
texto-json-erros = O JSON tem um erro que não é possível corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-xml-erros = O XML tem um erro que não é possível corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-rtf-erros = O RTF tem um erro que não é possível corrigir automaticamente, na linha { $linha }, coluna { $coluna }.
texto-json-vazio = O JSON foi cortado antes do primeiro valor completo; não restou nenhum dado para guardar.
texto-xml-fechado = O ficheiro foi cortado a meio; as marcas abertas foram fechadas.
texto-rtf-fechado = O RTF foi cortado a meio; foi fechado para o Word o conseguir abrir.
texto-linhas = { $n ->
    [one] { $n } linha
   *[other] { $n } linhas
}
texto-parte = Texto ({ $linhas })
texto-obs-final = o final que foi cortado não volta
texto-obs-erro = erro na linha { $linha }, coluna { $coluna }
texto-concl-nada = O ficheiro não tem texto aproveitável.
texto-concl-saudavel = O ficheiro está em bom estado ({ $linhas }).
texto-concl-reparavel = É possível reparar por completo ({ $linhas }).
texto-concl-parcial = É possível guardar o texto até ao ponto em que foi cortado ({ $linhas }).
texto-concl-erros = O texto foi guardado inteiro ({ $linhas }), mas tem um erro na linha { $linha }, coluna { $coluna }, e os programas podem recusar o ficheiro.
texto-utf16-mantido = Texto em UTF-16, com a marca de ordem dos bytes, que os programas leem; fica como está.
texto-lixo-inicio = Foram retirados { $tamanho } de bytes estranhos antes do início do texto.
texto-lixo-fim = O texto foi cortado e seguido de { $tamanho } de bytes estranhos, que foram retirados.
texto-estragos = { $n ->
    [one] Foi retirado { $n } troço estragado por bytes estranhos, com { $tamanho }; o texto que lá estava não volta.
   *[other] Foram retirados { $n } troços estragados por bytes estranhos, num total de { $tamanho }; o texto que lá estava não volta.
}
texto-obs-estragos = os troços estragados foram retirados e não voltam
texto-utf16-soltos = { $n ->
    [one] { $n } byte solto no meio do UTF-16 (posto lá por uma transferência ou pelo disco) desalinhava o texto; foi retirado e o texto seguinte volta alinhado.
   *[other] { $n } bytes soltos no meio do UTF-16 (postos lá por uma transferência ou pelo disco) desalinhavam o texto; foram retirados e o texto seguinte volta alinhado.
}
texto-sete-bits = O texto passou por uma transferência de 7 bits, que apagou o bit mais alto de cada byte: os carateres fora do ASCII (letras acentuadas e outros) ficaram errados e não voltam.
texto-concl-estragos = É possível guardar o texto, exceto os troços estragados ({ $linhas }).
texto-latin1-convertido = O texto devia estar em UTF-8, mas está em Latin-1 (Windows-1252); foi convertido para UTF-8.
texto-codificacao = Texto na codificação { $codificacao }, anterior ao Unicode, comum em sistemas antigos; lido nela.
texto-codificacao-convertida = O texto devia estar em UTF-8, mas está em { $codificacao }; foi convertido para UTF-8.
texto-utf16-sem-marca = Texto em UTF-16 sem a marca de ordem dos bytes, que os programas leem; fica como está.
texto-enchimento = { $tamanho } de zeros depois do fim do texto (enchimento do disco) foram retirados; o texto está inteiro.
texto-rtf-cabecalho = O início do RTF perdeu-se; a cópia recebeu um cabeçalho novo (página de código { NUMBER($pagina, useGrouping: 0) }) para abrir nos programas.
val-rtf-chaves = chavetas abertas no RTF
val-rtf-inicio = o RTF não começa com o cabeçalho de RTF
val-xml-erro = o XML não abre: { $erro } (linha { $linha }, coluna { $coluna })

## Identificação do ficheiro

ident-vazio = O ficheiro está vazio (0 bytes). Não há conteúdo para recuperar.
ident-zerado = O início do ficheiro está todo a zeros. Isto costuma acontecer quando o ficheiro foi gravado só em parte ou o disco perdeu esse troço.
ident-outro-tipo = Pelo conteúdo, este ficheiro é { $tipo } (.{ $ext }), e não o que a extensão indica.

## Famílias de formatos

familia-zip = zip / Office moderno
familia-ole2 = Office antigo (OLE2)
familia-pdf = PDF
familia-texto = texto e dados
familia-imagem = imagem
familia-audio = áudio
familia-video = vídeo
familia-compactado = comprimido
familia-cad = CAD e 3D
familia-fotoraw = fotografia RAW
familia-emailbanco = e-mail e base de dados
familia-fonte = tipo de letra

## Tipos de ficheiro (descrição de cada extensão)

tipo-docx = Documento do Word
tipo-docm = Documento do Word com macros
tipo-dotx = Modelo do Word
tipo-dotm = Modelo do Word com macros
tipo-xlsx = Folha de cálculo do Excel
tipo-xlsm = Folha de cálculo do Excel com macros
tipo-xltx = Modelo do Excel
tipo-xltm = Modelo do Excel com macros
tipo-pptx = Apresentação do PowerPoint
tipo-pptm = Apresentação do PowerPoint com macros
tipo-ppsx = Apresentação de diapositivos do PowerPoint
tipo-potx = Modelo do PowerPoint
tipo-odt = Texto do LibreOffice
tipo-ods = Folha de cálculo do LibreOffice
tipo-odp = Apresentação do LibreOffice
tipo-odg = Desenho do LibreOffice
tipo-ott = Modelo de texto do LibreOffice
tipo-epub = Livro digital EPUB
tipo-xps = Documento XPS
tipo-oxps = Documento OpenXPS
tipo-vsdx = Diagrama do Visio
tipo-pages = Documento do Pages (Apple)
tipo-numbers = Folha de cálculo do Numbers (Apple)
tipo-key = Apresentação do Keynote (Apple)
tipo-3mf = Modelo 3D para impressão
tipo-kmz = Mapa do Google Earth
tipo-cbz = Banda desenhada
tipo-zip = Ficheiro comprimido ZIP
tipo-jar = Programa Java
tipo-apk = Aplicação Android
tipo-ipa = Aplicação iOS
tipo-war = Aplicação web Java
tipo-nupkg = Pacote NuGet
tipo-rar = Ficheiro comprimido RAR
tipo-7z = Ficheiro comprimido 7-Zip
tipo-tar = Ficheiro TAR
tipo-gz = Ficheiro comprimido GZIP
tipo-tgz = Ficheiro TAR comprimido
tipo-bz2 = Ficheiro comprimido BZIP2
tipo-xz = Ficheiro comprimido XZ
tipo-cab = Ficheiro CAB do Windows
tipo-iso = Imagem de disco ISO
tipo-doc = Documento do Word 97-2003
tipo-dot = Modelo do Word 97-2003
tipo-xls = Folha de cálculo do Excel 97-2003
tipo-xlt = Modelo do Excel 97-2003
tipo-ppt = Apresentação do PowerPoint 97-2003
tipo-pps = Diapositivos do PowerPoint 97-2003
tipo-pot = Modelo do PowerPoint 97-2003
tipo-msg = Mensagem do Outlook
tipo-vsd = Diagrama do Visio 2003
tipo-pub = Publicação do Publisher
tipo-mpp = Projeto do MS Project
tipo-pdf = Documento PDF
tipo-ai = Ilustração do Illustrator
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
tipo-log = Registo de eventos
tipo-ini = Configuração INI
tipo-eml = E-mail
tipo-ics = Evento de calendário
tipo-vcf = Contacto vCard
tipo-srt = Legendas
tipo-jpg = Fotografia JPEG
tipo-jpeg = Fotografia JPEG
tipo-png = Imagem PNG
tipo-gif = Imagem GIF
tipo-bmp = Imagem BMP
tipo-tif = Imagem TIFF
tipo-tiff = Imagem TIFF
tipo-webp = Imagem WebP
tipo-heic = Fotografia HEIC (iPhone)
tipo-heif = Fotografia HEIF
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
tipo-3gp = Vídeo de telemóvel 3GP
tipo-avi = Vídeo AVI
tipo-mkv = Vídeo Matroska
tipo-webm = Vídeo WebM
tipo-wmv = Vídeo do Windows Media
tipo-flv = Vídeo Flash
tipo-mts = Vídeo de câmara de vídeo AVCHD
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
tipo-cr2 = Fotografia RAW Canon
tipo-cr3 = Fotografia RAW Canon
tipo-nef = Fotografia RAW Nikon
tipo-arw = Fotografia RAW Sony
tipo-dng = Fotografia RAW DNG
tipo-orf = Fotografia RAW Olympus
tipo-rw2 = Fotografia RAW Panasonic
tipo-raf = Fotografia RAW Fujifilm
tipo-pst = Caixa de correio do Outlook
tipo-ost = Caixa de correio offline do Outlook
tipo-mbox = Caixa de correio MBOX
tipo-sqlite = Base de dados SQLite
tipo-db = Base de dados
tipo-mdb = Base de dados do Access 2003
tipo-accdb = Base de dados do Access
tipo-ttf = Tipo de letra TrueType
tipo-otf = Tipo de letra OpenType
tipo-woff = Tipo de letra web

## Trabalho com um ficheiro (aplicação e linha de comandos)

tipo-nao-reconhecido = Tipo não reconhecido
nao-consegui-ler-arquivo = Não foi possível ler o ficheiro: { $erro }
sem-motor = A reparação deste tipo de ficheiro chega numa próxima versão.
original-somente-leitura = Original aberto só para leitura. Impressão digital guardada (SHA-256 { $sha }…).
original-intacto = O original continua exatamente igual (SHA-256 verificado).
original-sumiu = O original já não está em { $caminho }: foi apagado ou movido durante o trabalho.
nao-foi-possivel-reparar = Não foi possível reparar: { $erro }
relatorio-falhou = Não foi possível guardar o relatório: { $erro }
erro-criar-pasta = não foi possível criar a pasta { $caminho } ({ $erro })
erro-gravar-copia = não foi possível guardar a cópia reparada { $caminho } ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = o disco é só de leitura
motivo-sem-espaco = não há espaço livre no disco
motivo-sem-permissao = não há permissão para escrever aí
motivo-nome-ocupado = já existe aí algo com esse nome que não é uma pasta
motivo-sistema = o sistema recusou a operação (erro { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = Não é possível guardar a cópia reparada em { $caminho }: { $motivo }.
# O relatório fica ao lado da cópia reparada, por exemplo: fotografia (reparado).jpg - relatório.txt
nome-relatorio = relatório
nome-encurtado = O nome ultrapassava o limite de 255 bytes do sistema de ficheiros e foi encurtado: { $nome }

## Etapas do diário (relatório)

etapa-inicio = início
etapa-diagnostico = diagnóstico
etapa-reparo = reparação
etapa-validacao = validação
etapa-fim = fim
etapa-extracao = extração
