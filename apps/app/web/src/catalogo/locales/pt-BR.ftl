# Catálogo das telas: português do Brasil.
# Referência: as outras línguas têm os mesmos ids, na mesma ordem, com as mesmas variáveis.

## Geral

arquivos-n = { $n ->
        [one] { $n } arquivo
       *[other] { $n } arquivos
    }
quanto-em-parte = em parte
quanto-cerca = cerca de { $pct }%
pasta-reparados = Reparados
nenhum = nenhum
voltar = Voltar
abrir = Abrir
relatorio = Relatório
so-leitura = só leitura
em-breve = em breve
passo = Passo { $n } de 4
passo-nome = Passo { $n } de 4 · { $nome }

## Vereditos e situação das partes

veredito-saudavel = Saudável
veredito-reparavel = Reparável
veredito-parcial = Recuperação parcial
veredito-irrecuperavel = Sem conserto
estado-integro = íntegro
estado-com-erros = com erros
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = não conferido
estado-refeito = refeito

## Etapas do diário

etapa-inicio = início
etapa-diagnostico = diagnóstico
etapa-reparo = reparo
etapa-validacao = validação
etapa-fim = fim
etapa-extracao = extração

## Barra de título

tb-originais = Originais protegidos · só leitura
tb-tema = Tema claro/escuro
tb-idioma = Idioma
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Trilho de etapas

tela-arquivos = Arquivos
tela-diagnostico = Diagnóstico
tela-reparo = Reparo
tela-relatorio = Relatório
trilho-titulo = Seu reparo
trilho-examinando = Examinando { $atual } de { $total }
trilho-tem-conserto = { $n } de { $total } têm conserto
trilho-andamento = Em andamento · { $feitos } de { $total }
trilho-concluido = Concluído
originais-dica = Os arquivos originais são abertos apenas para leitura
originais = Originais
originais-nunca = só leitura, nunca alterados
modo = Modo
modo-guiado = Guiado
modo-tecnico = Técnico
tipos-com-conserto = { $n } tipos de arquivo já têm conserto.

## Tela de arquivos

arq-titulo = Vamos consertar seus arquivos, sem arriscar o original.
arq-lead = Traga o documento, a planilha, o PDF, a foto ou o vídeo que não abre. Trabalhamos sempre numa cópia: o arquivo original nunca é alterado.
arq-identificando = Identificando os arquivos…
arq-arraste = Arraste os arquivos ou uma pasta para cá
arq-tipos = Word, Excel, PowerPoint, PDF, zip, fotos, músicas, vídeos e mais { $n } tipos
arq-escolher-arquivos = Escolher arquivos
arq-escolher-pasta = Escolher pasta
arq-proxima-versao = { $tipo } · o conserto deste tipo chega numa próxima versão
arq-tirar = Tirar { $nome } da lista
promessa-original = O original fica intacto
promessa-original-d = Lemos só uma vez e conferimos no fim que nada mudou.
promessa-ver = Você vê o que está quebrado
promessa-ver-d = Antes de reparar, explicamos o problema de cada arquivo.
promessa-local = Tudo no seu computador
promessa-local-d = Nenhum arquivo é enviado para a internet.
arq-adicione = Adicione pelo menos um arquivo para começar.
arq-vamos-abrir = { $n ->
        [one] { $n } arquivo · vamos abrir apenas para leitura.
       *[other] { $n } arquivos · vamos abrir apenas para leitura.
    }
arq-sem-conserto = { $n ->
        [one] { $n } ainda sem conserto nesta versão.
       *[other] { $n } ainda sem conserto nesta versão.
    }
arq-examinar = Examinar arquivos
arq-nada-encontrado = Não encontramos nenhum arquivo para examinar: a pasta está vazia ou não pôde ser lida.
arq-erro-exame = Não foi possível examinar os arquivos: { $erro }

## Tela de diagnóstico

diag-examinando = Examinando seus arquivos…
diag-consertar-todos = { $n ->
        [one] Dá para consertar o arquivo
       *[other] Dá para consertar os { $n } arquivos
    }
diag-consertar-alguns = Dá para consertar { $n } de { $total } arquivos
diag-saudaveis = { $n ->
        [one] O arquivo está saudável
       *[other] Os arquivos estão saudáveis
    }
diag-nada = Não encontramos conteúdo para salvar
diag-lead = Examinamos cada arquivo por dentro, como o programa original faria. Escolha um para ver o que está quebrado.
chip-sem-conserto = Ainda sem conserto
chip-fila = Na fila
chip-examinando = Examinando
chip-nao-leu = Não deu para ler
diag-nada-gravado = Até aqui, só lemos os arquivos. Nada foi gravado.
diag-sem-lugar = { $n ->
        [one] A cópia de um arquivo não teria onde ser gravada: a pasta ao lado do original não aceita gravação.
       *[other] As cópias de { $n } arquivos não teriam onde ser gravadas: a pasta ao lado dos originais não aceita gravação.
    }
diag-reparar = { $n ->
        [one] Reparar { $n } arquivo
       *[other] Reparar { $n } arquivos
    }
painel-escolha = Escolha um arquivo.
painel-proxima-versao = { $tipo }. O conserto deste tipo de arquivo chega numa próxima versão.
painel-examinando = Examinando { $nome }…
painel-fila = Na fila para exame.
painel-erro = Não conseguimos ler este arquivo: { $erro }
met-partes = Partes achadas
met-partes-h = no arquivo
met-integras = Íntegras
met-integras-h = conferidas
met-refazer = A refazer
met-problema = Com problema
met-pecas = peças
met-partes-u = partes
met-dados = Dados
met-ate-corte = Até o corte
met-restou = o que restou
met-recuperaveis = recuperáveis
dica-saudavel = Este arquivo não precisa de reparo. Se ele não abre, o problema pode estar no programa usado para abri-lo (versão antiga, falta de um complemento).
partes-titulo = Partes internas (detalhe técnico)
col-parte = Parte
col-situacao = Situação
col-tamanho = Tamanho
col-obs = Observação

## Tela de reparo

tarefa-inicio = Abrir o original só para leitura e guardar a impressão digital (SHA-256)
tarefa-diagnostico = Achar e conferir cada parte do arquivo
tarefa-reparo = Montar a cópia consertada
tarefa-validacao = Reabrir com um leitor independente
tarefa-fim = Conferir que o original não mudou
licao-inicio = Protegendo o original
licao-diagnostico = Examinando o arquivo por dentro
licao-reparo = Montando a cópia consertada
licao-validacao = Conferindo se o resultado abre
licao-fim = Conferindo o original
licao-trabalhando = Trabalhando
licao-preparando = Preparando
rep-concluido = Reparo concluído
rep-reparando = Reparando { $nome }
rep-lead = Trabalhamos numa cópia, em ordem: primeiro o que é mais seguro, depois o que exige reconstrução.
rep-acontecendo = O que está acontecendo
rep-falhou = Não foi possível reparar
rep-abrindo = Abrindo o arquivo.
mini-integra = Parte íntegra
mini-aproveitada = Parte cortada ou com erros, aproveitada
mini-refeita = Peça refeita pelo Tessel Repair
fila-reparando = Reparando…
fila-concluido = Concluído · { $quanto }
rep-tempo = Costuma levar menos de um minuto por arquivo.
rep-ver-relatorio = Ver o relatório
fila-rotulo = Fila de reparo
diario-rotulo = Diário técnico

## Tela de relatório

rel-nada-salvo = Não foi possível salvar estes arquivos.
rel-pronto = { $n ->
        [one] Pronto. Seu arquivo foi reparado.
       *[other] Pronto. Seus arquivos foram reparados.
    }
rel-onde = { $n ->
        [one] Está na pasta { $pasta }, ao lado do original.
       *[other] Estão na pasta { $pasta }, ao lado dos originais.
    }
rel-originais-iguais = Os originais continuam como estavam.
rel-completos = Reparados por completo
rel-em-parte = Recuperados em parte
rel-sem-conserto = Sem conserto
rel-originais = Originais
rel-intactos = Intactos
rel-atencao = Atenção
rel-sha = SHA-256 conferido
rel-sha-n = SHA-256 conferido em { $n } de { $total }
rel-titulo = Relatório do reparo
rel-sem-conteudo = sem conteúdo
rel-pasta = Pasta
rel-pasta-varias = { $pasta }, ao lado de cada original
rel-verificacao = Verificação
rel-verificacao-v = reabertos por leitor independente
rel-originais-ok = não alterados (SHA-256)
rel-originais-ver = veja o relatório de cada arquivo
rel-versao = Versão
rel-versao-v = Tessel Repair { $versao } · testes
rel-outros = Reparar outros arquivos
rel-abrir-pasta = Abrir pasta { $pasta }
rel-falharam = Reparo falhou
rel-com-falhas = Nem todos os reparos deram certo.
rel-nao-conferidos = Conferência falhou
rel-conferencia-falhou = não abriu no leitor independente
rel-conferencia-partes = o leitor independente leu { $ok } de { $total } partes
rel-sem-pasta = nenhuma: nada foi gravado
rel-sem-verificacao = nenhuma cópia a conferir
rel-deixados = Deixados como estavam
rel-saudavel = saudável, fica como está
rel-tipo-desconhecido = Tipo não reconhecido
erro-abrir = Não foi possível abrir { $nome }: { $erro }

## Versão

lic-versao = Versão { $versao }
