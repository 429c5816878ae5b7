# Catalogue des écrans : français.
# Mêmes ids, même ordre et mêmes variables que la référence en portugais du Brésil.

## Général

arquivos-n = { $n ->
        [one] { $n } fichier
       *[other] { $n } fichiers
    }
quanto-em-parte = en partie
quanto-cerca = environ { $pct } %
pasta-reparados = Réparés
nenhum = aucun
voltar = Retour
abrir = Ouvrir
relatorio = Rapport
so-leitura = lecture seule
em-breve = bientôt
passo = Étape { $n } sur 4
passo-nome = Étape { $n } sur 4 · { $nome }

## Verdicts et état des parties

veredito-saudavel = Sain
veredito-reparavel = Réparable
veredito-parcial = Récupération partielle
veredito-irrecuperavel = Irréparable
estado-integro = intacte
estado-com-erros = avec erreurs
estado-parcial = partielle
estado-perdido = perdue
estado-nao-conferido = non vérifiée
estado-refeito = reconstruite

## Étapes du journal

etapa-inicio = début
etapa-diagnostico = diagnostic
etapa-reparo = réparation
etapa-validacao = validation
etapa-fim = fin
etapa-extracao = extraction

## Barre de titre

tb-originais = Originaux protégés · lecture seule
tb-tema = Thème clair/sombre
tb-idioma = Langue
tb-minimizar = Réduire
tb-maximizar = Agrandir
tb-fechar = Fermer

## Rail des étapes

tela-arquivos = Fichiers
tela-diagnostico = Diagnostic
tela-reparo = Réparation
tela-relatorio = Rapport
trilho-titulo = Votre réparation
trilho-examinando = Examen { $atual } sur { $total }
trilho-tem-conserto = { $n } sur { $total } réparables
trilho-andamento = En cours · { $feitos } sur { $total }
trilho-concluido = Terminé
originais-dica = Les fichiers originaux sont ouverts en lecture seule
originais = Originaux
originais-nunca = lecture seule, jamais modifiés
modo = Mode
modo-guiado = Guidé
modo-tecnico = Technique
tipos-com-conserto = { $n } types de fichier sont déjà réparables.

## Écran des fichiers

arq-titulo = Réparons vos fichiers, sans risquer l’original.
arq-lead = Apportez le document, le tableur, le PDF, la photo ou la vidéo qui ne s’ouvre pas. Nous travaillons toujours sur une copie : le fichier original n’est jamais modifié.
arq-identificando = Identification des fichiers…
arq-arraste = Glissez ici les fichiers ou un dossier
arq-tipos = Word, Excel, PowerPoint, PDF, zip, photos, musique, vidéos et { $n } autres types
arq-escolher-arquivos = Choisir des fichiers
arq-escolher-pasta = Choisir un dossier
arq-proxima-versao = { $tipo } · la réparation de ce type arrivera dans une prochaine version
arq-tirar = Retirer { $nome } de la liste
promessa-original = L’original reste intact
promessa-original-d = Nous le lisons une seule fois et vérifions à la fin que rien n’a changé.
promessa-ver = Vous voyez ce qui est cassé
promessa-ver-d = Avant de réparer, nous expliquons le problème de chaque fichier.
promessa-local = Tout reste sur votre ordinateur
promessa-local-d = Aucun fichier n’est envoyé sur Internet.
arq-adicione = Ajoutez au moins un fichier pour commencer.
arq-vamos-abrir = { $n ->
        [one] { $n } fichier · nous l’ouvrirons en lecture seule.
       *[other] { $n } fichiers · nous les ouvrirons en lecture seule.
    }
arq-sem-conserto = { $n ->
        [one] { $n } pas encore réparable dans cette version.
       *[other] { $n } pas encore réparables dans cette version.
    }
arq-examinar = Examiner les fichiers
arq-nada-encontrado = Aucun fichier à examiner : le dossier est vide ou n’a pas pu être lu.
arq-erro-exame = Impossible d’examiner les fichiers : { $erro }

## Écran du diagnostic

diag-examinando = Examen de vos fichiers…
diag-consertar-todos = { $n ->
        [one] Le fichier peut être réparé
       *[other] Les { $n } fichiers peuvent être réparés
    }
diag-consertar-alguns = { $n } fichiers sur { $total } peuvent être réparés
diag-saudaveis = { $n ->
        [one] Le fichier est sain
       *[other] Les fichiers sont sains
    }
diag-nada = Nous n’avons trouvé aucun contenu à sauver
diag-lead = Nous avons examiné chaque fichier de l’intérieur, comme le ferait son programme d’origine. Choisissez-en un pour voir ce qui est cassé.
chip-sem-conserto = Pas encore réparable
chip-fila = En attente
chip-examinando = Examen
chip-nao-leu = Illisible
diag-nada-gravado = Jusqu’ici, nous n’avons fait que lire les fichiers. Rien n’a été écrit.
diag-sem-lugar = { $n ->
        [one] La copie d’un fichier ne pourrait pas être enregistrée : le dossier à côté de l’original n’accepte pas l’écriture.
       *[other] Les copies de { $n } fichiers ne pourraient pas être enregistrées : le dossier à côté des originaux n’accepte pas l’écriture.
    }
diag-reparar = { $n ->
        [one] Réparer { $n } fichier
       *[other] Réparer { $n } fichiers
    }
painel-escolha = Choisissez un fichier.
painel-proxima-versao = { $tipo }. La réparation de ce type de fichier arrivera dans une prochaine version.
painel-examinando = Examen de { $nome }…
painel-fila = En attente d’examen.
painel-erro = Nous n’avons pas pu lire ce fichier : { $erro }
met-partes = Parties trouvées
met-partes-h = dans le fichier
met-integras = Intactes
met-integras-h = vérifiées
met-refazer = À refaire
met-problema = Avec problème
met-pecas = pièces
met-partes-u = parties
met-dados = Données
met-ate-corte = Jusqu’à la coupure
met-restou = ce qui restait
met-recuperaveis = récupérables
dica-saudavel = Ce fichier n’a pas besoin d’être réparé. S’il ne s’ouvre pas, le problème vient peut-être du programme utilisé pour l’ouvrir (version ancienne, module complémentaire manquant).
partes-titulo = Parties internes (détail technique)
col-parte = Partie
col-situacao = État
col-tamanho = Taille
col-obs = Remarque

## Écran de la réparation

tarefa-inicio = Ouvrir l’original en lecture seule et garder son empreinte (SHA-256)
tarefa-diagnostico = Trouver et vérifier chaque partie du fichier
tarefa-reparo = Assembler la copie réparée
tarefa-validacao = La rouvrir avec un lecteur indépendant
tarefa-fim = Vérifier que l’original n’a pas changé
licao-inicio = Protection de l’original
licao-diagnostico = Examen du fichier de l’intérieur
licao-reparo = Assemblage de la copie réparée
licao-validacao = Vérification que le résultat s’ouvre
licao-fim = Vérification de l’original
licao-trabalhando = Travail en cours
licao-preparando = Préparation
rep-concluido = Réparation terminée
rep-reparando = Réparation de { $nome }
rep-lead = Nous travaillons sur une copie, dans l’ordre : d’abord le plus sûr, ensuite ce qui demande une reconstruction.
rep-acontecendo = Ce qui se passe
rep-falhou = Réparation impossible
rep-abrindo = Ouverture du fichier.
mini-integra = Partie intacte
mini-aproveitada = Partie coupée ou avec erreurs, conservée
mini-refeita = Pièce refaite par Tessel Repair
fila-reparando = Réparation…
fila-concluido = Terminé · { $quanto }
rep-tempo = Cela prend en général moins d’une minute par fichier.
rep-ver-relatorio = Voir le rapport
fila-rotulo = File de réparation
diario-rotulo = Journal technique

## Écran du rapport

rel-nada-salvo = Ces fichiers n’ont pas pu être sauvés.
rel-pronto = { $n ->
        [one] C’est fait. Votre fichier a été réparé.
       *[other] C’est fait. Vos fichiers ont été réparés.
    }
rel-onde = { $n ->
        [one] Il est dans le dossier { $pasta }, à côté de l’original.
       *[other] Ils sont dans le dossier { $pasta }, à côté des originaux.
    }
rel-originais-iguais = Les originaux sont restés tels quels.
rel-completos = Entièrement réparés
rel-em-parte = Récupérés en partie
rel-sem-conserto = Irréparables
rel-originais = Originaux
rel-intactos = Intacts
rel-atencao = Attention
rel-sha = SHA-256 vérifié
rel-sha-n = SHA-256 vérifié pour { $n } sur { $total }
rel-titulo = Rapport de réparation
rel-sem-conteudo = aucun contenu
rel-pasta = Dossier
rel-pasta-varias = { $pasta }, à côté de chaque original
rel-verificacao = Vérification
rel-verificacao-v = rouverts par un lecteur indépendant
rel-originais-ok = non modifiés (SHA-256)
rel-originais-ver = voir le rapport de chaque fichier
rel-versao = Version
rel-versao-v = Tessel Repair { $versao } · essais
rel-outros = Réparer d’autres fichiers
rel-abrir-pasta = Ouvrir le dossier { $pasta }
rel-falharam = Échec de la réparation
rel-com-falhas = Toutes les réparations n’ont pas abouti.
rel-nao-conferidos = Vérification échouée
rel-conferencia-falhou = ne s’ouvre pas dans le lecteur indépendant
rel-conferencia-partes = le lecteur indépendant a lu { $ok } parties sur { $total }
rel-sem-pasta = aucun : rien n’a été écrit
rel-sem-verificacao = aucune copie à vérifier
rel-deixados = Laissés tels quels
rel-saudavel = sain, laissé tel quel
rel-tipo-desconhecido = Type inconnu
erro-abrir = Impossible d’ouvrir { $nome } : { $erro }

## Version

lic-versao = Version { $versao }
