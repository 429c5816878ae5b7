# Catálogo dos ecrãs: português europeu.
# Mesmos ids, ordem e variáveis da referência em português do Brasil.

## Geral

arquivos-n = { $n ->
        [one] { $n } ficheiro
       *[other] { $n } ficheiros
    }
quanto-em-parte = em parte
quanto-cerca = cerca de { $pct }%
pasta-reparados = Reparados
nenhum = nenhum
voltar = Voltar
abrir = Abrir
relatorio = Relatório
so-leitura = só de leitura
em-breve = em breve
passo = Passo { $n } de 4
passo-nome = Passo { $n } de 4 · { $nome }

## Veredictos e estado das partes

veredito-saudavel = Em bom estado
veredito-reparavel = Reparável
veredito-parcial = Recuperação parcial
veredito-irrecuperavel = Irreparável
estado-integro = íntegro
estado-com-erros = com erros
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = não verificado
estado-refeito = refeito

## Etapas do diário

etapa-inicio = início
etapa-diagnostico = diagnóstico
etapa-reparo = reparação
etapa-validacao = validação
etapa-fim = fim
etapa-extracao = extração

## Barra de título

tb-originais = Originais protegidos · só de leitura
tb-tema = Tema claro/escuro
tb-idioma = Idioma
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Trilho de etapas

tela-arquivos = Ficheiros
tela-diagnostico = Diagnóstico
tela-reparo = Reparação
tela-relatorio = Relatório
trilho-titulo = A sua reparação
trilho-examinando = A examinar { $atual } de { $total }
trilho-tem-conserto = { $n } de { $total } têm reparação
trilho-andamento = Em curso · { $feitos } de { $total }
trilho-concluido = Concluído
originais-dica = Os ficheiros originais são abertos apenas para leitura
originais = Originais
originais-nunca = só de leitura, nunca alterados
modo = Modo
modo-guiado = Guiado
modo-tecnico = Técnico
tipos-com-conserto = Já há reparação para { $n } tipos de ficheiro.

## Ecrã de ficheiros

arq-titulo = Vamos reparar os seus ficheiros, sem pôr o original em risco.
arq-lead = Traga o documento, a folha de cálculo, o PDF, a fotografia ou o vídeo que não abre. Trabalhamos sempre numa cópia: o ficheiro original nunca é alterado.
arq-identificando = A identificar os ficheiros…
arq-arraste = Arraste para aqui os ficheiros ou uma pasta
arq-tipos = Word, Excel, PowerPoint, PDF, zip, fotografias, músicas, vídeos e mais { $n } tipos
arq-escolher-arquivos = Escolher ficheiros
arq-escolher-pasta = Escolher pasta
arq-proxima-versao = { $tipo } · a reparação deste tipo chega numa próxima versão
arq-tirar = Retirar { $nome } da lista
promessa-original = O original fica intacto
promessa-original-d = Lemos uma só vez e verificamos no fim que nada mudou.
promessa-ver = Vê o que está danificado
promessa-ver-d = Antes de reparar, explicamos o problema de cada ficheiro.
promessa-local = Tudo no seu computador
promessa-local-d = Nenhum ficheiro é enviado para a internet.
arq-adicione = Adicione pelo menos um ficheiro para começar.
arq-vamos-abrir = { $n ->
        [one] { $n } ficheiro · vamos abri-lo apenas para leitura.
       *[other] { $n } ficheiros · vamos abri-los apenas para leitura.
    }
arq-sem-conserto = { $n ->
        [one] { $n } ainda sem reparação nesta versão.
       *[other] { $n } ainda sem reparação nesta versão.
    }
arq-examinar = Examinar ficheiros
arq-nada-encontrado = Não encontrámos nenhum ficheiro para examinar: a pasta está vazia ou não pôde ser lida.
arq-erro-exame = Não foi possível examinar os ficheiros: { $erro }

## Ecrã de diagnóstico

diag-examinando = A examinar os seus ficheiros…
diag-consertar-todos = { $n ->
        [one] É possível reparar o ficheiro
       *[other] É possível reparar os { $n } ficheiros
    }
diag-consertar-alguns = É possível reparar { $n } de { $total } ficheiros
diag-saudaveis = { $n ->
        [one] O ficheiro está saudável
       *[other] Os ficheiros estão saudáveis
    }
diag-nada = Não encontrámos conteúdo para salvar
diag-lead = Examinámos cada ficheiro por dentro, como o programa original faria. Escolha um para ver o que está danificado.
chip-sem-conserto = Ainda sem reparação
chip-fila = Em fila
chip-examinando = A examinar
chip-nao-leu = Não foi possível ler
diag-nada-gravado = Até agora, só lemos os ficheiros. Nada foi gravado.
diag-sem-lugar = { $n ->
        [one] A cópia de um ficheiro não poderia ser guardada: a pasta ao lado do original não permite escrita.
       *[other] As cópias de { $n } ficheiros não poderiam ser guardadas: a pasta ao lado dos originais não permite escrita.
    }
diag-reparar = { $n ->
        [one] Reparar { $n } ficheiro
       *[other] Reparar { $n } ficheiros
    }
painel-escolha = Escolha um ficheiro.
painel-proxima-versao = { $tipo }. A reparação deste tipo de ficheiro chega numa próxima versão.
painel-examinando = A examinar { $nome }…
painel-fila = Em fila para exame.
painel-erro = Não conseguimos ler este ficheiro: { $erro }
met-partes = Partes encontradas
met-partes-h = no ficheiro
met-integras = Íntegras
met-integras-h = verificadas
met-refazer = A refazer
met-problema = Com problemas
met-pecas = peças
met-partes-u = partes
met-dados = Dados
met-ate-corte = Até ao corte
met-restou = o que restou
met-recuperaveis = recuperáveis
dica-saudavel = Este ficheiro não precisa de reparação. Se não abre, o problema pode estar no programa usado para o abrir (versão antiga, falta de um suplemento).
partes-titulo = Partes internas (detalhe técnico)
col-parte = Parte
col-situacao = Estado
col-tamanho = Tamanho
col-obs = Observação

## Ecrã de reparação

tarefa-inicio = Abrir o original só para leitura e guardar a impressão digital (SHA-256)
tarefa-diagnostico = Encontrar e verificar cada parte do ficheiro
tarefa-reparo = Montar a cópia reparada
tarefa-validacao = Reabrir com um leitor independente
tarefa-fim = Verificar que o original não mudou
licao-inicio = A proteger o original
licao-diagnostico = A examinar o ficheiro por dentro
licao-reparo = A montar a cópia reparada
licao-validacao = A verificar se o resultado abre
licao-fim = A verificar o original
licao-trabalhando = A trabalhar
licao-preparando = A preparar
rep-concluido = Reparação concluída
rep-reparando = A reparar { $nome }
rep-lead = Trabalhamos numa cópia, por ordem: primeiro o que é mais seguro, depois o que exige reconstrução.
rep-acontecendo = O que está a acontecer
rep-falhou = Não foi possível reparar
rep-abrindo = A abrir o ficheiro.
mini-integra = Parte íntegra
mini-aproveitada = Parte cortada ou com erros, aproveitada
mini-refeita = Peça refeita pelo Tessel Repair
fila-reparando = A reparar…
fila-concluido = Concluído · { $quanto }
rep-tempo = Costuma demorar menos de um minuto por ficheiro.
rep-ver-relatorio = Ver o relatório
fila-rotulo = Fila de reparação
diario-rotulo = Diário técnico

## Ecrã de relatório

rel-nada-salvo = Não foi possível salvar estes ficheiros.
rel-pronto = { $n ->
        [one] Pronto. O seu ficheiro foi reparado.
       *[other] Pronto. Os seus ficheiros foram reparados.
    }
rel-onde = { $n ->
        [one] Está na pasta { $pasta }, ao lado do original.
       *[other] Estão na pasta { $pasta }, ao lado dos originais.
    }
rel-originais-iguais = Os originais continuam como estavam.
rel-completos = Reparados por completo
rel-em-parte = Recuperados em parte
rel-sem-conserto = Sem reparação
rel-originais = Originais
rel-intactos = Intactos
rel-atencao = Atenção
rel-sha = SHA-256 verificado
rel-sha-n = SHA-256 verificado em { $n } de { $total }
rel-titulo = Relatório da reparação
rel-sem-conteudo = sem conteúdo
rel-pasta = Pasta
rel-pasta-varias = { $pasta }, ao lado de cada original
rel-verificacao = Verificação
rel-verificacao-v = reabertos por um leitor independente
rel-originais-ok = não alterados (SHA-256)
rel-originais-ver = consulte o relatório de cada ficheiro
rel-versao = Versão
rel-versao-v = Tessel Repair { $versao } · testes
rel-outros = Reparar outros ficheiros
rel-abrir-pasta = Abrir a pasta { $pasta }
rel-falharam = A reparação falhou
rel-com-falhas = Nem todas as reparações correram bem.
rel-nao-conferidos = Verificação falhou
rel-conferencia-falhou = não abriu no leitor independente
rel-conferencia-partes = o leitor independente leu { $ok } de { $total } partes
rel-sem-pasta = nenhuma: nada foi guardado
rel-sem-verificacao = nenhuma cópia a verificar
rel-deixados = Deixados como estavam
rel-saudavel = saudável, fica como está
rel-tipo-desconhecido = Tipo não reconhecido
erro-abrir = Não foi possível abrir { $nome }: { $erro }

## Versão

lic-versao = Versão { $versao }
