#!/usr/bin/python3
"""The damage sweep: no copy is called sound or repaired that its check or a reader refuses.

    varredura_danos.py TESSEL_COMANDO PASTA_OLE2

Each engine's sound sample from um_de_cada.py (PASTA_OLE2 holds the LibreOffice spreadsheet the
legacy Office tests make, made there when missing) is damaged the ways files are damaged: a block
zeroed at several places, bytes flipped, cut at several points, junk before the start, and the
damage um_de_cada.py gives it, and also bytes deleted or inserted mid-file, a sector replaced by
another of the same file, bursts, bit-rot, two sections swapped, a cut followed by junk and a few
junk bytes before the start; what disks and transfers do (danos_reais.py: LF to CR LF and back,
7-bit, padding to a cluster, cut at a cluster, the first cluster zeroed, one cluster zeroed,
holes, a cluster of another sample of the same kind, another sample appended, the file twice, the
format's index zeroed); and left sound. Each damaged file is repaired by the headless driver, and:
- the sound sample is called Saudavel;
- no answer claims a share more than 0.10 above the share of the sound sample a strict reader
  finds in its copy (medida.py), and over all answers the claims pass it by 0.05 at most on
  average;
- no copy holds less than the damaged file, where its engine says how to measure it (NUNCA_MENOS);
- for every engine of DIAGNOSTICO_IGUAL, `diagnosticar` says what `reparar` says: the same
  problem lines, parts, verdict, conclusion and share;
- no run crashes or trips a sanitizer, and the original is left as it was;
- every answer that calls its copy Saudavel or Reparavel has a check that opened the copy and
  read every part it counted (and some part, when the diagnosis lists parts), and the reference
  reader of um_de_cada.py accepts the copy;
- every answer's report says the answer's verdict on its "Situação" line, with what the check
  found when it did not confirm the copy, and its journal file holds the answer's entries.
Exits 1 and lists what broke a rule; cases known to fail are listed in CONHECIDAS, each with
what is wrong with the copy, and reported apart.

The random damages (inverted bytes, bursts, bit-rot, junk) are drawn the same on every run;
TESSEL_VARREDURA_SEMENTE=N draws them otherwise, to hunt for faults the usual draw misses.
"""
import concurrent.futures
import hashlib
import io
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(AQUI)))
sys.path.insert(0, AQUI)
import um_de_cada  # noqa: E402  (the sound samples and the reference readers)
import medir_ole  # noqa: E402  (cells of legacy Office spreadsheets; um_de_cada adds its folder)
import danos_reais  # noqa: E402  (what disks and transfers do to files)
import medida  # noqa: E402  (what a copy holds of the sound sample)

VERDES = ('Saudavel', 'Reparavel')
# The report's labels in pt-BR, the language the driver runs in here.
ROTULOS = {'Saudavel': 'Saudável', 'Reparavel': 'Reparável',
           'ParcialmenteRecuperavel': 'Recuperação parcial', 'Irrecuperavel': 'Sem conserto'}


# Damage. Each takes the sound bytes and gives the damaged ones, the same on every run.

SEMENTE = int(os.environ.get('TESSEL_VARREDURA_SEMENTE', '0'))


def sorteio(semente):
    """The random draw of one damage: the same on every run, unless TESSEL_VARREDURA_SEMENTE
    moves it."""
    return random.Random(semente + 7919 * SEMENTE)


def zerar(fracao):
    def dano(dados):
        tamanho = min(512, max(16, len(dados) // 32))
        inicio = min(int(len(dados) * fracao), len(dados) - tamanho)
        return dados[:inicio] + bytes(tamanho) + dados[inicio + tamanho:]
    return dano


def trocar(dados):
    """Eight bytes inverted at places spread over the file past its first bytes."""
    g = sorteio(len(dados))
    alterados = bytearray(dados)
    for _ in range(8):
        alterados[g.randrange(min(64, len(dados) // 2), len(dados))] ^= 0xFF
    return bytes(alterados)


def cortar(fracao):
    return lambda dados: dados[:int(len(dados) * fracao)]


def com_lixo_na_frente(dados):
    """What a saved HTTP reply or a recovery tool can leave before the start."""
    return sorteio(11).randbytes(3000) + dados


def apagar(fracao, tamanho=1500):
    """A block of bytes gone mid-file: every offset after it is off by its size."""
    def dano(dados):
        n = min(tamanho, len(dados) // 8)
        inicio = int(len(dados) * fracao)
        return dados[:inicio] + dados[inicio + n:]
    return dano


def inserir(fracao, tamanho=1200):
    """A block of the file written twice mid-file: every offset after it is off by its size."""
    def dano(dados):
        n = min(tamanho, len(dados) // 8)
        inicio = int(len(dados) * fracao)
        return dados[:inicio] + dados[inicio - n:inicio] + dados[inicio:]
    return dano


def setor_trocado(fracao, setor=512):
    """A sector replaced by another sector of the same file, as a damaged disk or a bad copy
    leaves it."""
    def dano(dados):
        if len(dados) < 4 * setor:
            return dados
        alvo = int(len(dados) * fracao) // setor * setor
        fonte = (alvo + (len(dados) // 3) // setor * setor) % (len(dados) - setor)
        fonte = fonte // setor * setor
        return dados[:alvo] + dados[fonte:fonte + setor] + dados[alvo + setor:]
    return dano


def rajadas(dados):
    """Three bursts of 25 random bytes past the file's first bytes."""
    g = sorteio(len(dados) * 7 + 1)
    alterados = bytearray(dados)
    for _ in range(3):
        inicio = g.randrange(min(64, len(dados) // 2), max(min(64, len(dados) // 2) + 1,
                                                            len(dados) - 25))
        alterados[inicio:inicio + 25] = g.randbytes(len(alterados[inicio:inicio + 25]))
    return bytes(alterados)


def bits_podres(dados):
    """Bit-rot: one bit in 10,000 flipped, anywhere past the first 16 bytes."""
    g = sorteio(len(dados) * 13 + 5)
    alterados = bytearray(dados)
    for _ in range(max(1, len(dados) * 8 // 10000)):
        alterados[g.randrange(min(16, len(dados) - 1), len(dados))] ^= 1 << g.randrange(8)
    return bytes(alterados)


def secoes_trocadas(dados):
    """Two sections of the file (its third and sixth eighths) swapped in place."""
    n = len(dados) // 8
    a, b = 2 * n, 5 * n
    return dados[:a] + dados[b:b + n] + dados[a + n:b] + dados[a:a + n] + dados[b + n:]


def corte_com_lixo(dados):
    """Cut at 70 % and followed by random bytes, as an interrupted copy over old data leaves it."""
    return dados[:int(len(dados) * 0.7)] + sorteio(17).randbytes(2048)


def lixo_curto_na_frente(dados):
    """A few random non-text bytes before the start."""
    return sorteio(37).randbytes(37) + dados


# The sound sample as it is: it must be called sound and left as it is.
SEM_DANO = 'sem dano'

DANOS = [
    (SEM_DANO, lambda dados: dados),
    ('zerado no começo', zerar(0.02)),
    ('zerado a 35%', zerar(0.35)),
    ('zerado a 70%', zerar(0.70)),
    ('zerado no fim', zerar(1.0)),
    ('bytes invertidos', trocar),
    ('cortado a 10%', cortar(0.10)),
    ('cortado a 50%', cortar(0.50)),
    ('cortado a 90%', cortar(0.90)),
    ('sem o último byte', lambda dados: dados[:-1]),
    ('lixo na frente', com_lixo_na_frente),
    ('apagado a 40%', apagar(0.40)),
    ('apagado a 75%', apagar(0.75)),
    ('inserido a 30%', inserir(0.30)),
    ('inserido a 65%', inserir(0.65)),
    ('setor trocado', setor_trocado(0.45)),
    ('rajadas', rajadas),
    ('bits podres', bits_podres),
    ('seções trocadas', secoes_trocadas),
    ('corte com lixo', corte_com_lixo),
    ('lixo curto na frente', lixo_curto_na_frente),
]

# Images: every frame decoded in full by PIL (which stops at an LZW code past the table, at
# run-length data short of the picture), the number of pixels it gets out of a file.
def pixels_pil(caminho):
    """(pixels of the frames PIL decodes whole, in file order up to the first it cannot, error)."""
    quadros, erro = medida.quadros_pil(caminho)
    return sum(q.size[0] * q.size[1] for q in quadros), erro


def pil_decodifica(caminho):
    return pixels_pil(caminho)[1]


def nunca_menos_pixels(original, copia):
    antes, _ = pixels_pil(original)
    depois, erro = pixels_pil(copia)
    if depois < antes:
        return f'PIL decodifica {antes} pixels do danificado e {depois} da cópia ({erro})'
    return None


def todos(*leitores):
    return lambda c: next((e for e in (l(c) for l in leitores) if e), None)


# A copy called sound or repaired is read as strictly as each reader can: djpeg's warnings
# (status 2), which a cut photo may draw, count against it; images are also decoded whole by PIL
# (um_de_cada.py's GIF reader already has gifsicle decode every frame).
LEITORES = dict(um_de_cada.LEITORES, **{
    '.jpg': todos(lambda c: um_de_cada.aceita(['djpeg', '-outfile', os.devnull, c]),
                  pil_decodifica),
    '.png': todos(um_de_cada.LEITORES['.png'], pil_decodifica),
    '.gif': todos(um_de_cada.LEITORES['.gif'], pil_decodifica),
    '.bmp': todos(um_de_cada.LEITORES['.bmp'], pil_decodifica),
})

# Texts: what the reader of each kind takes as it stands, and never a control character that only
# damage leaves (tab, line ends and form feed are a text's own).
# A text sample in a legacy encoding, or in UTF-16 without a mark, is read in its own: by case
# folder, the encoding of its sample (filled as the cases are made).
CODIFICACOES = {}


def codificacao_de(caminho):
    """The encoding of the sample a file of a case (the damaged file or its copy) came from."""
    pasta = os.path.dirname(caminho)
    return CODIFICACOES.get(pasta) or CODIFICACOES.get(os.path.dirname(pasta))


def decodificar(dados, codificacao=None):
    return medida.decodificar_texto(dados, codificacao)


def sem_controles(texto):
    ruins = [c for c in texto if (ord(c) < 32 and c not in '\t\n\r\f') or ord(c) == 0x7F]
    return f'{len(ruins)} caracteres de controle' if ruins else None


def ler_texto_estrito(caminho):
    return sem_controles(decodificar(um_de_cada.bytes_de(caminho), codificacao_de(caminho)))


def ler_xml(caminho):
    import xml.etree.ElementTree as ET
    ET.parse(caminho)
    return ler_texto_estrito(caminho)


def ler_csv_1252(caminho):
    """A Windows-1252 table, as its sound sample is, or UTF-8 once converted."""
    dados = um_de_cada.bytes_de(caminho)
    try:
        texto = decodificar(dados)
    except UnicodeDecodeError:
        texto = dados.decode('cp1252')
    return sem_controles(texto)


def ler_rtf(caminho):
    """An RTF whose groups all close, and none before its end."""
    dados = um_de_cada.bytes_de(caminho)
    if not dados.startswith(b'{\\rtf'):
        return 'não começa com {\\rtf'
    fim = len(dados.rstrip(b' \t\r\n\x00'))
    profundidade, escape = 0, False
    for i, b in enumerate(dados):
        if escape:
            escape = False
        elif b == 0x5C:
            escape = True
        elif b == 0x7B:
            profundidade += 1
        elif b == 0x7D:
            profundidade -= 1
            if profundidade <= 0 and i + 1 < fim:
                return f'o documento fecha no byte {i} de {fim}'
    return (f'{profundidade} grupos abertos' if profundidade
            else sem_controles(dados.decode('cp1252', 'replace')))


def linhas_limpas(dados, codificacao=None):
    """Lines of a damaged text that hold nothing the damage left: no control character, no byte
    outside its encoding."""
    texto = medida.decodificar_texto(dados, codificacao, 'replace')
    return [linha for linha in texto.split('\n')
            if len(linha.strip()) >= 8 and '\ufffd' not in linha and not sem_controles(linha)]


def texto_nunca_menos(original, copia):
    """Every clean line of the damaged text is in the copy (but its last few, which a closer may
    cut back to its last whole value)."""
    dados = um_de_cada.bytes_de(copia)
    codificacao = codificacao_de(original)
    try:
        texto = decodificar(dados, codificacao)
    except UnicodeDecodeError:
        texto = dados.decode('cp1252', 'replace')
    linhas = linhas_limpas(um_de_cada.bytes_de(original), codificacao)[:-3]
    # A line of the damaged file that is no line of the sound text is the damage's making (the
    # halves of two lines a shifted UTF-16 glued together, a foreign text's), not the document's.
    sao = SAOS.get(os.path.dirname(original))
    if sao:
        proprias = medida.decodificar_texto(um_de_cada.bytes_de(sao), codificacao, 'replace')
        linhas = [linha for linha in linhas if linha.strip() in proprias]
    if copia.lower().endswith('.rtf'):
        # An RTF's braces that closed its document too early are taken out: its text stays.
        sem_chaves = str.maketrans('', '', '{}')
        texto = texto.translate(sem_chaves)
        linhas = [linha.translate(sem_chaves) for linha in linhas]
    faltam = [linha for linha in linhas if linha.strip() not in texto]
    return f'{len(faltam)} linhas do danificado, como {faltam[0].strip()[:60]!r}' if faltam else None


LEITORES.update({'.xml': ler_xml, '.txt': ler_texto_estrito, '.rtf': ler_rtf,
                 '.csv': ler_csv_1252, '.html': ler_texto_estrito})


def textos_de_outros_produtores(trabalho):
    """A UTF-16 text with its mark, as Windows programs save "Unicode" text; a Windows-1252 table;
    an XML document; an HTML page; an RTF from LibreOffice."""
    linhas = [f'{i};{um_de_cada.frase(i)};{i * 7 % 100},{i % 10}' for i in range(300)]
    xml = ['<?xml version="1.0" encoding="UTF-8"?>', '<relatorio>']
    xml += [f'  <item n="{i}">{um_de_cada.frase(i)}</item>' for i in range(300)]
    xml += ['</relatorio>', '']
    html = ['<!DOCTYPE html>', '<html lang="pt"><head><meta charset="utf-8"><title>Atas</title>'
            '</head><body>']
    html += [f'<p>{um_de_cada.frase(i)}</p>' for i in range(200)] + ['</body></html>', '']
    fonte = os.path.join(trabalho, 'ata.txt')
    with open(fonte, 'w', encoding='utf-8') as f:
        f.write('\n'.join(um_de_cada.frase(i) for i in range(150)) + '\n')
    um_de_cada.executar(['soffice', f'-env:UserInstallation=file://{trabalho}/perfil', '--headless',
                         '--convert-to', 'rtf:Rich Text Format', '--outdir', trabalho, fonte])
    return textos_legados() + [
        ('Notas em Unicode.txt', '\r\n'.join(linhas[:200]).encode('utf-16')),
        ('Tabela antiga.csv', '\r\n'.join(linhas).encode('cp1252')),
        ('Relatório.xml', '\n'.join(xml).encode('utf-8')),
        ('Atas.html', '\n'.join(html).encode('utf-8')),
        ('Ata.rtf', um_de_cada.bytes_de(os.path.join(trabalho, 'ata.rtf'))),
    ]


# Texts in the legacy encodings of their scripts, as programs outside Western Europe save them, in
# UTF-16 without a mark, and JSON Lines: each is sound as it stands and keeps its own encoding.
FRASES = {
    'ru': ('Отчёт о работе склада за прошлый месяц', 'Поставки пришли вовремя, кроме двух',
           'Бухгалтерия проверила все счета и накладные', 'Следующая встреча назначена на среду'),
    'ja': ('先月の倉庫業務についての報告です', '二件を除いて納品は予定どおりでした',
           '経理部がすべての請求書と伝票を確認しました', '次の会議は水曜日に予定されています'),
    'zh': ('这是上个月仓库工作的报告', '除了两批货物以外交货都很准时',
           '财务部门检查了所有的发票和单据', '下一次会议定在星期三举行'),
    'zh-tw': ('這是上個月倉庫工作的報告', '除了兩批貨物以外交貨都很準時',
              '財務部門檢查了所有的發票和單據', '下一次會議定在星期三舉行'),
    'ko': ('지난달 창고 업무에 대한 보고서입니다', '두 건을 제외하고 납품은 제때 도착했습니다',
           '회계 부서가 모든 청구서와 전표를 확인했습니다', '다음 회의는 수요일로 정해졌습니다'),
    'pl': ('Sprawozdanie z pracy magazynu za ubiegły miesiąc', 'Dostawy przyszły na czas, '
           'oprócz dwóch', 'Księgowość sprawdziła wszystkie faktury i żądania',
           'Następne spotkanie wyznaczono na środę'),
    'el': ('Αναφορά για τη λειτουργία της αποθήκης τον προηγούμενο μήνα',
           'Οι παραδόσεις έφτασαν εγκαίρως εκτός από δύο',
           'Το λογιστήριο έλεγξε όλα τα τιμολόγια', 'Η επόμενη συνάντηση ορίστηκε για την Τετάρτη'),
}
LEGADOS = [('Relatório KOI8-R.txt', 'ru', 'koi8_r'), ('Relatório Windows-1251.txt', 'ru', 'cp1251'),
           ('Relatório Shift-JIS.txt', 'ja', 'shift_jis'), ('Relatório EUC-JP.txt', 'ja', 'euc_jp'),
           ('Relatório GBK.txt', 'zh', 'gbk'), ('Relatório Big5.txt', 'zh-tw', 'big5'),
           ('Relatório EUC-KR.txt', 'ko', 'euc_kr'), ('Relatório Windows-1250.txt', 'pl', 'cp1250'),
           ('Relatório ISO-8859-7.txt', 'el', 'iso8859_7')]
# By sample name, the encoding its text is in.
CODIFICACAO_DA_AMOSTRA = {nome: codificacao for nome, _, codificacao in LEGADOS}
CODIFICACAO_DA_AMOSTRA.update({'Tabela antiga.csv': 'cp1252',
                               'Notas UTF-16LE sem marca.txt': 'utf-16-le',
                               'Notas UTF-16BE sem marca.txt': 'utf-16-be'})


def linhas_da_lingua(lingua, n):
    frases = FRASES[lingua]
    return [f'{i + 1}. {frases[i % len(frases)]} ({frases[(i * 3 + 1) % len(frases)]}).'
            for i in range(n)]


def textos_legados():
    amostras = [(nome, ('\r\n' if i % 2 else '\n').join(linhas_da_lingua(lingua, 120)).encode(
        codificacao) + b'\n') for i, (nome, lingua, codificacao) in enumerate(LEGADOS)]
    notas = '\n'.join(f'{i};{um_de_cada.frase(i)}' for i in range(150)) + '\n'
    registros = '\n'.join(json.dumps({'n': i, 'evento': um_de_cada.frase(i), 'ok': i % 3 != 0},
                                      ensure_ascii=False) for i in range(600)) + '\n'
    return amostras + [('Notas UTF-16LE sem marca.txt', notas.encode('utf-16-le')),
                       ('Notas UTF-16BE sem marca.txt', notas.encode('utf-16-be')),
                       ('Registros.json', registros.encode('utf-8'))]


# Sound and video copies are read as strictly as ffmpeg reads: the first error stops it (-xerror).
# The null muxer's complaint that timestamps go back where the sample rate changes (two MP3
# recordings joined) says nothing of the decoding.
DTS_DO_MUXER = 'non monotonically increasing dts to muxer'


def ffmpeg_estrito(caminho):
    r = subprocess.run(['ffmpeg', '-nostdin', '-v', 'error', '-xerror', '-i', caminho, '-map', '0',
                        '-f', 'null', '-'], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    erros = [linha for linha in r.stderr.decode('utf-8', 'replace').splitlines()
             if linha.strip() and DTS_DO_MUXER not in linha]
    if r.returncode == 0 and not erros:
        return None
    return f'ffmpeg -xerror ({r.returncode}): {" / ".join(erros[:5])}'


def wav_estrito(caminho):
    """A plain PCM WAV also has every frame its header promises (Python's wave reads only that
    form); any WAV decodes with ffmpeg to its end without an error."""
    if um_de_cada.bytes_de(caminho)[20:22] == b'\x01\x00':
        erro = um_de_cada.ler_wav(caminho)
        if erro:
            return erro
    return ffmpeg_estrito(caminho)


LEITORES.update({'.wav': wav_estrito, '.mp3': ffmpeg_estrito, '.mp4': ffmpeg_estrito,
                 '.mov': ffmpeg_estrito, '.m4a': ffmpeg_estrito, '.3gp': ffmpeg_estrito,
                 '.doc': um_de_cada.LEITORES['.xls']})

# The zip engine's other producers: LibreOffice's OpenDocument and Office files (one start of
# LibreOffice per format, each file small), an EPUB put together by Info-ZIP the way its makers
# do it (the media type first and stored) and a plain Info-ZIP archive with a stored member.
def amostras_zip(pasta):
    g = random.Random(44)
    palavras = ('reparo arquivo dados parte texto tabela planilha documento imagem capítulo '
                'cópia leitura índice fluxo original seguro').split()
    fonte = os.path.join(pasta, 'fontes-zip')
    os.makedirs(fonte)
    linhas = [f'Linha {i} ' + ' '.join(g.choice(palavras) for _ in range(12)) + '.'
              for i in range(1, 40)]
    with open(os.path.join(fonte, 'texto.txt'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(linhas) + '\n')
    with open(os.path.join(fonte, 'tabela.csv'), 'w', encoding='utf-8') as f:
        f.write('nome,valor,nota\n' + ''.join(
            f'{g.choice(palavras)} {i},{g.randrange(100000)},{g.choice(palavras)}\n'
            for i in range(1, 40)))
    quadros = ''.join(
        f'<draw:page draw:name="p{i}"><draw:frame svg:x="1cm" svg:y="1cm" svg:width="20cm" '
        f'svg:height="10cm"><draw:text-box><text:p>{linhas[i]}</text:p></draw:text-box>'
        '</draw:frame></draw:page>' for i in range(3))
    with open(os.path.join(fonte, 'slides.fodp'), 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?><office:document '
                'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
                'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
                'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
                'office:version="1.3" '
                'office:mimetype="application/vnd.oasis.opendocument.presentation">'
                f'<office:body><office:presentation>{quadros}</office:presentation></office:body>'
                '</office:document>')
    perfil = 'file://' + os.path.join(pasta, 'perfil-zip')
    amostras = []
    for formato, origem, nome in [('odt', 'texto.txt', 'Texto LibreOffice.odt'),
                                  ('docx', 'texto.txt', 'Texto LibreOffice.docx'),
                                  ('ods', 'tabela.csv', 'Tabela LibreOffice.ods'),
                                  ('xlsx', 'tabela.csv', 'Tabela LibreOffice.xlsx'),
                                  ('pptx', 'slides.fodp', 'Slides LibreOffice.pptx')]:
        subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless',
                        '--convert-to', formato, '--outdir', fonte,
                        os.path.join(fonte, origem)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        feito = os.path.join(fonte, os.path.splitext(origem)[0] + '.' + formato)
        amostras.append((nome, um_de_cada.bytes_de(feito)))

    def gravar(caminho, conteudo):
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, 'wb') as f:
            f.write(conteudo.encode('utf-8') if isinstance(conteudo, str) else conteudo)
        os.utime(caminho, (1710000000, 1710000000))

    livro = os.path.join(fonte, 'livro')
    capitulos = [''.join(f'<p>{linhas[(k * 13 + i) % len(linhas)]}</p>' for i in range(25))
                 for k in range(2)]
    gravar(os.path.join(livro, 'mimetype'), 'application/epub+zip')
    gravar(os.path.join(livro, 'META-INF', 'container.xml'),
           '<?xml version="1.0"?><container version="1.0" '
           'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile '
           'full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>'
           '</rootfiles></container>')
    gravar(os.path.join(livro, 'OEBPS', 'content.opf'),
           '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0" '
           'unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
           '<dc:identifier id="id">tessel-varredura</dc:identifier><dc:title>Livro</dc:title>'
           '<dc:language>pt-BR</dc:language></metadata><manifest>'
           '<item id="c1" href="cap1.xhtml" media-type="application/xhtml+xml"/>'
           '<item id="c2" href="cap2.xhtml" media-type="application/xhtml+xml"/></manifest>'
           '<spine><itemref idref="c1"/><itemref idref="c2"/></spine></package>')
    for k, corpo in enumerate(capitulos, 1):
        gravar(os.path.join(livro, 'OEBPS', f'cap{k}.xhtml'),
               '<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml">'
               f'<head><title>Capítulo {k}</title></head><body>{corpo}</body></html>')
    epub = os.path.join(fonte, 'livro.epub')
    um_de_cada.executar(['zip', '-q', '-X', '-0', epub, 'mimetype'], cwd=livro)
    um_de_cada.executar(['zip', '-q', '-X', '-r', '-9', epub, 'META-INF', 'OEBPS'], cwd=livro)
    amostras.append(('Livro Info-ZIP.epub', um_de_cada.bytes_de(epub)))

    pacote = os.path.join(fonte, 'pacote')
    gravar(os.path.join(pacote, 'notas.txt'), '\n'.join(linhas * 3) + '\n')
    gravar(os.path.join(pacote, 'dados', 'medidas.bin'), g.randbytes(5000))
    gravar(os.path.join(pacote, 'dados', 'tabela.csv'),
           um_de_cada.bytes_de(os.path.join(fonte, 'tabela.csv')))
    arquivo = os.path.join(fonte, 'pacote.zip')
    um_de_cada.executar(['zip', '-q', '-X', '-r', arquivo, 'notas.txt', 'dados'], cwd=pacote)
    amostras.append(('Pacote Info-ZIP.zip', um_de_cada.bytes_de(arquivo)))
    return amostras


def membros_zip(caminho):
    """What Python's zip reader gets out of a file: {name: bytes} of the members it reads with a
    good CRC, and the names its directory lists (None when it does not open)."""
    try:
        z = zipfile.ZipFile(caminho)
    except Exception:  # noqa: BLE001  (a file the reader refuses gives nothing)
        return {}, None
    bons = {}
    with z:
        for info in z.infolist():
            try:
                bons[info.filename] = z.read(info)
            except Exception:  # noqa: BLE001  (a member that does not read is not counted)
                pass
        return bons, z.namelist()


def nome_de_parte(nome):
    """A name as packages write them: a damaged one (a flipped byte, a directory entry read from
    the middle of another) is not a part's name."""
    return re.fullmatch(rb'[A-Za-z0-9_./\[\]() -]+', nome) is not None


def nomes_locais(dados):
    """The names of the local headers a plain search finds (stored or deflated, plain ASCII)."""
    nomes = set()
    p = dados.find(b'PK\x03\x04')
    while p >= 0 and p + 30 <= len(dados):
        metodo, = struct.unpack_from('<H', dados, p + 8)
        n, = struct.unpack_from('<H', dados, p + 26)
        nome = dados[p + 30:p + 30 + n]
        if metodo in (0, 8) and 0 < n <= 255 and len(nome) == n and nome_de_parte(nome):
            nomes.add(nome.decode('ascii'))
        p = dados.find(b'PK\x03\x04', p + 4)
    return nomes


def partes_do_relatorio(copia):
    """{part name: state label} from the report beside the copy (pt-BR)."""
    with open(copia + ' - relatório.txt', encoding='utf-8') as f:
        texto = f.read()
    secao = texto.split('PARTES DO ARQUIVO\n', 1)[1].split('\n\n', 1)[0].split('\n')[1:]
    partes = {}
    for linha in secao:
        m = re.match(r'\[(.+?)\s*\]\s+(?:[\d.,]+ [KMGT]?B\s\s)?(.*)$', linha)
        if m:
            partes[m.group(2).split('  (', 1)[0]] = m.group(1)
    return partes


def outros_nomes(copia):
    """The names the report gives as another name of a part the copy holds (the header and the
    directory named it differently, one of the two damaged)."""
    with open(copia + ' - relatório.txt', encoding='utf-8') as f:
        texto = f.read().replace('\u2068', '').replace('\u2069', '')
    return set(re.findall(r'a outra diz “([^”]*)”', texto))


# Parts that list the others, which the copy rewrites without the parts it lacks.
def lista_partes(nome):
    return nome in ('[Content_Types].xml', 'META-INF/manifest.xml') or nome.endswith('.rels')


def nunca_menos_zip(danificado, copia):
    """Every member Python reads from the damaged file is in the copy byte for byte (a part that
    lists the others may lose the lines of lost parts), and every name the damaged file gives
    (its directory's, or its local headers' when the directory does not read) that the copy
    lacks is a lost part of the answer, or another name the answer gives a part it holds."""
    bons, nomes = membros_zip(danificado)
    na_copia, nomes_copia = membros_zip(copia)
    faltas = []
    for nome, conteudo in bons.items():
        if nome not in na_copia:
            faltas.append(f'{nome} sumiu')
        elif na_copia[nome] != conteudo and not lista_partes(nome):
            faltas.append(f'{nome} mudou')
    if nomes is None:
        nomes = nomes_locais(um_de_cada.bytes_de(danificado))
    nomes = [n for n in nomes if nome_de_parte(n.encode('utf-8'))]
    partes = partes_do_relatorio(copia)
    for nome in sorted(set(nomes) - set(nomes_copia or []) - outros_nomes(copia)):
        if partes.get(nome) != 'perdido':
            faltas.append(f'{nome} falta na cópia e a resposta não o dá por perdido '
                          f'({partes.get(nome, "não listado")})')
    return '; '.join(faltas) or None


# (sample name, damage) whose copy the reference reader still refuses, or whose share says more
# than the copy holds, with what is wrong. Each is a fault of its engine, or damage no structure
# of the format shows; the entry goes once the engine is mended.
CONHECIDAS = {
    ('Contrato assinado.pdf', 'zerado a 35%'): 'a página 2 perdeu o cabeçalho do fluxo de conteúdo '
    'e o fim do seu dicionário; o pdftotext ainda lê o texto do fluxo solto, a cópia não o liga a '
    'página nenhuma',
    ('Contrato assinado.pdf', 'seções trocadas'): 'um fluxo de conteúdo com um trecho de outro '
    'objeto no meio é cortado no cabeçalho que ficou dentro dele; o pdftotext lê 8 caracteres a '
    'mais do danificado',
    ('gs.pdf', 'zerado no começo'): 'o cabeçalho do primeiro fluxo de conteúdo foi zerado; o '
    'pdftotext ainda lê os dados soltos pela tabela de posições, a cópia deixa a página sem texto',
    ('Relatório Shift-JIS.txt', 'bloco de outro'):
        'bytes estranhos num texto de codificação antiga desfazem o reconhecimento da codificação; a cópia perde linhas que o danificado ainda tem',
    ('Relatório Shift-JIS.txt', 'outro anexado'):
        'bytes estranhos num texto de codificação antiga desfazem o reconhecimento da codificação; a cópia perde linhas que o danificado ainda tem',
    ('Relatório EUC-JP.txt', 'bytes invertidos'):
        'bytes estranhos num texto de codificação antiga desfazem o reconhecimento da codificação; a cópia perde linhas que o danificado ainda tem',
    ('Relatório EUC-JP.txt', 'setor trocado'):
        'bytes estranhos num texto de codificação antiga desfazem o reconhecimento da codificação; a cópia perde linhas que o danificado ainda tem',
    ('Relatório EUC-JP.txt', 'rajadas'):
        'bytes estranhos num texto de codificação antiga desfazem o reconhecimento da codificação; a cópia perde linhas que o danificado ainda tem',
    ('Sem perdas ALAC.m4a', 'bits podres'):
        'um quadro de som que o ffmpeg ainda decodifica do danificado fica fora da cópia',
    ('Ícone.bmp', 'apagado a 40%'):
        'bytes apagados no meio dos pixels sem compressão parecem um corte no fim; a resposta conta as linhas antes do fim como inteiras',
    ('Ícone.bmp', 'apagado a 75%'):
        'bytes apagados no meio dos pixels sem compressão parecem um corte no fim; a resposta conta as linhas antes do fim como inteiras',
    ('Ícone.bmp', 'seções trocadas'):
        'pixels sem compressão não têm redundância que mostre trechos trocados; a resposta os conta como inteiros',
    ('Gravação.wav', 'seções trocadas'):
        'duas seções trocadas não deixam marca num som PCM; a resposta conta o som como inteiro',
    ('Gravação.wav', 'CR LF para LF'):
        'tirar os CR de um som PCM não deixa marca de onde o dano começa; a resposta conta o som como inteiro',
    ('Extensível de sox.wav', 'CR LF para LF'):
        'tirar os CR de um som PCM não deixa marca de onde o dano começa; a resposta conta o som como inteiro',
    ('libreoffice.pdf', 'bytes invertidos'):
        'a resposta conta páginas que a conferência lê, mas cujo texto o pdftotext não tira da cópia',
    ('qpdf-pacotes.pdf', 'bytes invertidos'):
        'a resposta conta páginas que a conferência lê, mas cujo texto o pdftotext não tira por inteiro da cópia',
    ('qpdf-pacotes.pdf', 'cortado num cluster'):
        'a resposta conta páginas que a conferência lê, mas cujo texto o pdftotext não tira por inteiro da cópia',
    ('qpdf-linearizado.pdf', 'bytes invertidos'):
        'a resposta conta páginas que a conferência lê, mas cujo texto o pdftotext não tira por inteiro da cópia',
    ('qpdf-senha-vazia.pdf', 'zerado a 35%'):
        'o conteúdo cifrado das páginas não é decodificado; a resposta conta páginas cujo texto não pôde conferir',
    ('qpdf-senha-vazia.pdf', 'apagado a 40%'):
        'o conteúdo cifrado das páginas não é decodificado; a resposta conta páginas cujo texto não pôde conferir',
    ('Fragmentado.mp4', 'inserido a 30%'):
        'num filme fragmentado a parte é contada pelos fragmentos, não pela duração de cada faixa',
    ('Fragmentado.mp4', 'inserido a 65%'):
        'num filme fragmentado a parte é contada pelos fragmentos, não pela duração de cada faixa',
}

# More sound samples, from other producers, by engine: each a function of a scratch folder that
# gives [(name, sound bytes)], damaged the same ways as the engine's sample from um_de_cada.py.
def amostras_imagem(motor):
    """Images from other producers: gifsicle's optimised animation, ImageMagick's run-length
    bitmap, cjpeg's photo with restart markers, PIL's photo and PNG."""
    def fazer(pasta):
        from PIL import Image, ImageDraw  # Debian's python3-pil
        base = os.path.join(pasta, 'base.ppm')
        if not os.path.exists(base):
            um_de_cada.executar(['convert', '-size', '160x120', 'gradient:navy-gold', '-seed', '7',
                                 '-attenuate', '0.3', '+noise', 'Uniform', base])
        if motor == 'gif':
            quadros = []
            for i, giro in enumerate((0, 90, 180)):
                q = os.path.join(pasta, f'q{i}.gif')
                um_de_cada.executar(['convert', base, '-rotate', str(giro), '-resize', '160x120!',
                                     '-colors', '64', q])
                quadros.append(q)
            saida = os.path.join(pasta, 'gifsicle.gif')
            um_de_cada.executar(['gifsicle', '-O2', '--loopcount', '-d', '20'] + quadros +
                                ['-o', saida])
            # Frames with colour tables of their own, as gifsicle merges GIFs made apart.
            locais = []
            for i, cor in enumerate(('red', 'green', 'blue')):
                q = os.path.join(pasta, f'l{i}.gif')
                um_de_cada.executar(['convert', base, '-resize', '96x72!', '-fill', cor,
                                     '-colorize', '40', '-colors', '32', q])
                locais.append(q)
            juntos = os.path.join(pasta, 'locais.gif')
            um_de_cada.executar(['gifsicle', '--merge', '--loopcount', '-d', '20'] + locais +
                                ['-o', juntos])
            return [('Animação do gifsicle.gif', um_de_cada.bytes_de(saida)),
                    ('Cores locais.gif', um_de_cada.bytes_de(juntos))]
        if motor == 'bmp':
            saida = os.path.join(pasta, 'rle8.bmp')
            um_de_cada.executar(['convert', base, '-colors', '200', '-type', 'Palette',
                                 '-compress', 'RLE', 'bmp3:' + saida])
            return [('Ícone RLE8.bmp', um_de_cada.bytes_de(saida))]
        if motor == 'jpeg':
            saida = os.path.join(pasta, 'cjpeg.jpg')
            um_de_cada.executar(['cjpeg', '-restart', '1', '-quality', '85', '-outfile', saida,
                                 base])
            imagem = Image.new('RGB', (360, 250))
            desenho = ImageDraw.Draw(imagem)
            for i in range(0, 360, 12):
                desenho.rectangle([i, 0, i + 11, 249], fill=(i % 256, (i * 3) % 256, 200 - i // 2))
            desenho.ellipse([60, 40, 300, 210], fill=(240, 200, 40), outline=(0, 0, 0))
            pil = io.BytesIO()
            imagem.save(pil, 'JPEG', quality=85)
            return [('Foto do cjpeg.jpg', um_de_cada.bytes_de(saida)),
                    ('Foto do PIL.jpg', pil.getvalue())]
        if motor == 'png':
            imagem = Image.open(base).resize((200, 150))
            pil = io.BytesIO()
            imagem.save(pil, 'PNG')
            apng = um_de_cada.ffmpeg(pasta, 'animado.png', '-f', 'lavfi', '-i',
                                     'testsrc=size=64x48:rate=5', '-t', '1', '-plays', '0', '-f',
                                     'apng')
            return [('Desenho do PIL.png', pil.getvalue()), ('Animado do ffmpeg.png', apng)]
        return []
    return fazer


def amostras_wav(trabalho):
    """sox's extensible WAV (24-bit samples), its GSM 6.10 and IMA ADPCM WAVs, and ffmpeg's RF64
    (the broadcast form for files past 4 GiB, here small) at 32 kHz."""
    def sox(nome, *args):
        caminho = os.path.join(trabalho, nome)
        subprocess.run(['sox', '-n'] + list(args) + [caminho, 'synth', '2', 'sine', '300-900'],
                       check=True)
        return um_de_cada.bytes_de(caminho)
    return [
        ('Extensível de sox.wav', sox('extensivel.wav', '-b', '24', '-c', '2', '-r', '44100')),
        ('Ditado GSM.wav', sox('gsm.wav', '-r', '8000', '-c', '1', '-e', 'gsm-full-rate')),
        ('Ditado IMA ADPCM.wav', sox('ima.wav', '-r', '22050', '-c', '1', '-e', 'ima-adpcm')),
        ('Estúdio RF64.wav', um_de_cada.ffmpeg(
            trabalho, 'rf64.wav', '-f', 'lavfi', '-i', 'sine=frequency=523:sample_rate=32000:'
            'duration=2', '-c:a', 'pcm_s16le', '-rf64', 'always')),
    ]


def amostras_mp3(trabalho):
    """Two recordings joined: 2 s at 44.1 kHz, then 2 s at 48 kHz."""
    partes = []
    for taxa in (44100, 48000):
        partes.append(um_de_cada.ffmpeg(
            trabalho, f'{taxa}.mp3', '-f', 'lavfi', '-i',
            f'sine=frequency=440:sample_rate={taxa}:duration=2', '-ac', '2', '-c:a', 'libmp3lame',
            '-b:a', '96k', '-write_xing', '0', '-id3v2_version', '0'))
    return [('Duas taxas.mp3', b''.join(partes))]


def amostras_mp4(trabalho):
    """A fragmented MP4 (a fragment per key frame) and a QuickTime film with PCM sound."""
    video = ['-f', 'lavfi', '-i', 'testsrc=size=128x96:rate=25', '-f', 'lavfi', '-i',
             'sine=frequency=440:sample_rate=22050', '-t', '3', '-c:v', 'libx264', '-preset',
             'ultrafast', '-g', '25']
    fontes = ['-f', 'lavfi', '-i', 'testsrc=size=128x96:rate=15', '-f', 'lavfi', '-i',
              'sine=frequency=440:sample_rate=22050', '-t', '2']
    return [
        ('Fragmentado.mp4', um_de_cada.ffmpeg(trabalho, 'fragmentado.mp4', *video, '-c:a', 'aac',
                                              '-b:a', '32k', '-movflags',
                                              'frag_keyframe+empty_moov')),
        ('Som PCM.mov', um_de_cada.ffmpeg(trabalho, 'pcm.mov', *video, '-c:a', 'pcm_s16le')),
        ('HEVC.mp4', um_de_cada.ffmpeg(trabalho, 'hevc.mp4', *fontes, '-c:v', 'libx265',
                                       '-preset', 'ultrafast', '-x265-params', 'log-level=none',
                                       '-tag:v', 'hvc1', '-c:a', 'aac', '-b:a', '32k')),
        ('Câmera MJPEG.mov', um_de_cada.ffmpeg(trabalho, 'mjpeg.mov', *fontes, '-c:v', 'mjpeg',
                                               '-q:v', '5', '-c:a', 'pcm_s16le')),
        ('Sem perdas ALAC.m4a', um_de_cada.ffmpeg(
            trabalho, 'alac.m4a', '-f', 'lavfi', '-i', 'sine=frequency=440:sample_rate=22050:'
            'duration=2', '-c:a', 'alac')),
        ('Celular H.263.3gp', um_de_cada.ffmpeg(
            trabalho, 'h263.3gp', '-f', 'lavfi', '-i', 'testsrc=size=176x144:rate=15', '-t', '2',
            '-c:v', 'h263', '-an')),
    ]


def amostras_ole2(trabalho):
    """LibreOffice's Word 97 letter."""
    carta = os.path.join(trabalho, 'carta-ole.txt')
    with open(carta, 'w', encoding='utf-8') as f:
        f.write('\n\n'.join(um_de_cada.frase(i) for i in range(80)) + '\n')
    perfil = 'file://' + os.path.join(trabalho, 'perfil-ole2')
    subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless', '--convert-to',
                    'doc:MS Word 97', '--outdir', trabalho, carta],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return [('Carta Word 97.doc', um_de_cada.bytes_de(os.path.join(trabalho, 'carta-ole.doc')))]


OUTRAS_AMOSTRAS = {
    'ole2': amostras_ole2,
    'texto': textos_de_outros_produtores,
    'pdf': lambda trabalho: pdf_de_outros(trabalho),
    'gif': amostras_imagem('gif'),
    'bmp': amostras_imagem('bmp'),
    'jpeg': amostras_imagem('jpeg'),
    'png': amostras_imagem('png'),
    'wav': amostras_wav,
    'mp3': amostras_mp3,
    'mp4': amostras_mp4,
    'zip': amostras_zip,
}

# Never less than the damaged file: by engine, what a reference reader gets out of the damaged
# original compared with what it gets out of the copy, as (damaged original, copy) -> None, or a
# sentence saying what the copy lost.
def segundos_de_som(caminho, formato):
    """The seconds of sound ffmpeg decodes, reading the file as the engine's format (its first
    sound track made 8 kHz mono 16-bit, so frames of any rate count at their own rate)."""
    r = subprocess.run(['ffmpeg', '-nostdin', '-v', 'quiet', '-f', formato, '-i', caminho, '-map',
                        '0:a:0?', '-ac', '1', '-ar', '8000', '-f', 's16le', '-'],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return len(r.stdout) / 16000


def quadros_de_video(caminho):
    """The picture frames ffmpeg decodes from the first video track."""
    r = subprocess.run(['ffmpeg', '-nostdin', '-v', 'quiet', '-f', 'mov', '-i', caminho, '-map',
                        '0:v:0?', '-f', 'framecrc', '-'],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return sum(1 for linha in r.stdout.split(b'\n') if linha and not linha.startswith(b'#'))


# The resampler's edges: a few milliseconds either way are no sound lost. An MP3 frame cut by
# the end of the file decodes in part from the damaged file, and the copy leaves it out: one
# frame (at most 36 ms at the rates of the sweep's samples) is no sound lost either.
FOLGA_SEGUNDOS = {'wav': 0.02, 'mp3': 0.04, 'mov': 0.04}


def menos_som(formato):
    def medir(danificado, copia):
        antes, depois = segundos_de_som(danificado, formato), segundos_de_som(copia, formato)
        if depois < antes - FOLGA_SEGUNDOS[formato]:
            return f'ffmpeg decodifica {depois:.2f} s da cópia e {antes:.2f} s do danificado'
        return None
    return medir


def menos_video(danificado, copia):
    antes, depois = quadros_de_video(danificado), quadros_de_video(copia)
    if depois < antes:
        return f'ffmpeg decodifica {depois} quadros da cópia e {antes} do danificado'
    return menos_som('mov')(danificado, copia)


NUNCA_MENOS = {
    'texto': texto_nunca_menos,
    'pdf': lambda danificado, copia: pdf_nunca_menos(danificado, copia),
    'gif': nunca_menos_pixels,
    'bmp': nunca_menos_pixels,
    'png': nunca_menos_pixels,
    'jpeg': nunca_menos_pixels,
    'wav': menos_som('wav'),
    'mp3': menos_som('mp3'),
    'mp4': menos_video,
    'ole2': medir_ole.nunca_menos,
    'zip': nunca_menos_zip,
}


# PDF: the sound samples of other producers, and pdftotext's characters page by page.
PDF_SAOS = {}  # sample name -> sound bytes, for the pages a green copy must keep


def pdf_de_outros(trabalho):
    """Ghostscript, LibreOffice, qpdf with object streams, linearized, and encrypted with an
    empty user password: small documents of a few pages of text."""
    ps = os.path.join(trabalho, 'doc.ps')
    with open(ps, 'w') as f:
        f.write('%!PS\n/Helvetica findfont 12 scalefont setfont\n1 1 6 { /i exch def\n'
                '0 1 24 { /j exch def 72 720 j 16 mul sub moveto (Pagina ) show i 3 string cvs '
                'show ( linha ) show j 3 string cvs show ( do documento.) show } for\n'
                'showpage } for\n')
    gs = os.path.join(trabalho, 'gs.pdf')
    subprocess.run(['gs', '-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite',
                    '-o', gs, ps], check=True)
    texto = os.path.join(trabalho, 'carta.txt')
    with open(texto, 'w') as f:
        f.write('\n\n'.join(f'Parágrafo {i}: texto da carta para conferir as páginas.' * 6
                              for i in range(60)))
    perfil = 'file://' + os.path.join(trabalho, 'perfil-pdf')
    subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless',
                    '--convert-to', 'pdf', '--outdir', trabalho, texto],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    feitos = [('gs.pdf', gs), ('libreoffice.pdf', os.path.join(trabalho, 'carta.pdf'))]
    for nome, args in (('qpdf-pacotes.pdf', ['--object-streams=generate']),
                       ('qpdf-linearizado.pdf', ['--linearize']),
                       ('qpdf-senha-vazia.pdf', ['--encrypt', '', 'dono', '256', '--'])):
        destino = os.path.join(trabalho, nome)
        subprocess.run(['qpdf'] + args + [gs, destino], check=True)
        feitos.append((nome, destino))
    amostras = [(nome, um_de_cada.bytes_de(caminho)) for nome, caminho in feitos]
    PDF_SAOS.update(amostras)
    return amostras


def pdf_caracteres(caminho):
    """pdftotext's characters (white space left out) of each page, or None when it reads none."""
    r = subprocess.run(['pdftotext', '-q', '-layout', caminho, '-'], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    if r.returncode != 0:
        return None
    paginas = r.stdout.decode('utf-8', 'replace').split('\f')
    if paginas and not paginas[-1].strip():
        paginas.pop()
    return [sum(1 for c in p if not c.isspace()) for p in paginas]


def pdf_verde(copia):
    """Whether the copy's report calls it sound or repaired."""
    pasta = os.path.dirname(copia)
    for nome in os.listdir(pasta):
        caminho = os.path.join(pasta, nome)
        if nome.endswith('.txt') and os.path.isfile(caminho):
            for linha in um_de_cada.bytes_de(caminho).decode('utf-8', 'replace').split('\n'):
                if linha.startswith('Situação:'):
                    return linha[len('Situação:'):].strip().startswith(
                        (ROTULOS['Saudavel'], ROTULOS['Reparavel']))
    return False


def pdf_nunca_menos(danificado, copia):
    """Page by page (the most read first, so that a page moved in the rebuilt tree is still
    matched), the copy reads at least the characters the damaged original reads; a green copy
    keeps every page of the sound sample."""
    antes = pdf_caracteres(danificado) or []
    depois = pdf_caracteres(copia) or []
    nome = os.path.basename(danificado)
    sao = PDF_SAOS.get(nome)
    if sao is None and nome == 'Contrato assinado.pdf':
        sao = um_de_cada.pdf()
    if sao is not None and pdf_verde(copia):
        caminho_sao = os.path.join(os.path.dirname(danificado), 'sao.pdf.ref')
        with open(caminho_sao, 'wb') as f:
            f.write(sao)
        inteiro = pdf_caracteres(caminho_sao) or []
        os.remove(caminho_sao)
        # Nine tenths of each page: a byte flipped inside a text changes what it reads, and no
        # structure can show that.
        if len(depois) < len(inteiro) or any(
                10 * d < 9 * i for i, d in zip(sorted(inteiro, reverse=True),
                                               sorted(depois, reverse=True))):
            return (f'cópia verde com {len(depois)} páginas ({sum(depois)} caracteres), '
                    f'a amostra sã tem {len(inteiro)} ({sum(inteiro)})')
    if len(depois) < len(antes):
        return f'{len(depois)} páginas lidas na cópia, {len(antes)} no danificado'
    for i, (a, d) in enumerate(zip(sorted(antes, reverse=True), sorted(depois, reverse=True))):
        if d < a:
            return (f'a {i + 1}ª página mais lida do danificado tem {a} caracteres, '
                    f'a da cópia {d}')
    return None


# The diagnosis and the repair take their verdict from one examination (the engine and the check
# of its copy): for every engine but zip's (whose check reads the written file), `diagnosticar`
# says what `reparar` says: the same problem lines, parts, verdict, conclusion and share.
DIAGNOSTICO_IGUAL = ('zip', 'texto', 'pdf', 'ole2', 'wav', 'mp3', 'mp4', 'gif', 'bmp', 'png', 'jpeg')


def diagnosticar(comando, original):
    ambiente = dict(os.environ, TESSEL_REPAIR_IDIOMA='pt-BR')
    r = subprocess.run([comando, 'diagnosticar', json.dumps({'caminho': original})],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ambiente)
    if r.returncode != 0:
        return None
    return json.loads(r.stdout.decode('utf-8', 'replace'))


def discordancia(diagnose, resposta):
    """What the diagnosis says otherwise than the repair did, or None."""
    if diagnose is None:
        return 'diagnosticar recusou o arquivo que reparar aceitou'
    d, r = diagnose['diagnostico'], resposta['diagnostico']
    if d['achados'] != r['achados']:
        return f'diagnosticar achou {d["achados"]} e reparar {r["achados"]}'
    partes = [(p['nome'], p['estado']) for p in d['partes']]
    if [(p['nome'], p['estado']) for p in r['partes']] != partes:
        return f'diagnosticar dá as partes {partes} e reparar outras'
    if (d['veredito'], d['resumo']) != (r['veredito'], r['resumo']):
        return (f'diagnosticar diz {d["veredito"]} ("{d["resumo"]}") e reparar {r["veredito"]} '
                f'("{r["resumo"]}")')
    if diagnose['percentual'] != resposta['percentual']:
        return (f'diagnosticar diz {diagnose["percentual"]}% e reparar '
                f'{resposta["percentual"]}%')
    return None


def discordancias(comando, casos, resultados, trabalhadores):
    """By case folder, the diagnosis's disagreement with the repair, for DIAGNOSTICO_IGUAL."""
    pedidos = [(pasta, os.path.join(pasta, nome), resposta)
               for (motor, _, pasta, nome, _), (resposta, _, _) in zip(casos, resultados)
               if motor in DIAGNOSTICO_IGUAL and resposta]
    with concurrent.futures.ThreadPoolExecutor(trabalhadores) as pool:
        diagnoses = list(pool.map(lambda p: diagnosticar(comando, p[1]), pedidos))
    return {pasta: discordancia(diagnose, resposta)
            for (pasta, _, resposta), diagnose in zip(pedidos, diagnoses)}


# The share an answer claims against what a strict reader finds of the sound sample in its copy:
# no answer claims more than a tenth above it, and over all answers the claims pass it by no more
# than 5 points on average.
FOLGA_MAXIMA = 0.10
EXCESSO_MEDIO_MAXIMO = 0.05
SAOS = {}  # case folder -> the sound sample's file
# The engines held to that case by case. The text engine's answers are measured and their gaps
# printed (`medida` lines, and the mean over every answer): a text cut at a line's end, or an
# ASCII text after a 7-bit transfer, shows nothing of what it lost.
CALIBRADOS = {'zip', 'pdf', 'ole2', 'wav', 'mp3', 'mp4', 'jpeg', 'png', 'gif', 'bmp'}


def calibrar(caso, resultado):
    """(share of the sound sample the copy holds, None), or (None, why it was not measured)."""
    motor, _, pasta, _, _ = caso
    resposta = resultado[0]
    if not resposta:
        return None, None
    if resposta['percentual'] is None:
        return None, 'a resposta não dá parte'
    try:
        return medida.medir(motor, SAOS[pasta], resposta.get('saida'), CODIFICACOES.get(pasta))
    except Exception as e:  # noqa: BLE001  (a reader that throws measures nothing)
        return None, f'{type(e).__name__}: {e}'


# The transfers' and disks' damage kinds run over every sample; TESSEL_VARREDURA_REAIS=primeiras
# runs them over each engine's first sample only (um_de_cada.py's).
PRIMEIRAS_DE_CADA_MOTOR = {}


def reais_em(nome, motor):
    if os.environ.get('TESSEL_VARREDURA_REAIS', 'todas') == 'todas':
        return True
    return PRIMEIRAS_DE_CADA_MOTOR.setdefault(motor, nome) == nome


def sha256(caminho):
    return hashlib.sha256(um_de_cada.bytes_de(caminho)).hexdigest()


def conferencia_confirma(resposta):
    v = resposta['validacao']
    lido = v['arquivos_ok'] == v['arquivos_total'] and (
        v['arquivos_total'] > 0 or not resposta['diagnostico']['partes'])
    return v['abriu'] and v['erro'] is None and lido


def reparar(comando, pasta, nome, dados):
    """One repair by the driver: (answer or None, refusal text, list of broken rules)."""
    original = os.path.join(pasta, nome)
    with open(original, 'wb') as f:
        f.write(dados)
    antes = sha256(original)
    ambiente = dict(os.environ, TESSEL_REPAIR_IDIOMA='pt-BR')
    r = subprocess.run([comando, 'reparar', json.dumps({'id': '1', 'caminho': original})],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ambiente)
    saida = r.stdout.decode('utf-8', 'replace').strip()
    erros = r.stderr.decode('utf-8', 'replace')
    quebras = []
    if 'Sanitizer' in erros or 'runtime error' in erros or r.returncode not in (0, 1):
        return None, '', [f'o motor quebrou ({r.returncode}): {erros[-2000:]}']
    if sha256(original) != antes:
        quebras.append('o original mudou')
    if r.returncode == 1:
        return None, saida, quebras
    resposta = json.loads(saida)
    veredito = resposta['diagnostico']['veredito']
    confirma = conferencia_confirma(resposta)
    if veredito in VERDES and not confirma:
        quebras.append(f'{veredito} com a conferência {resposta["validacao"]}')
    if not confirma and resposta['percentual'] is not None and resposta['percentual'] > 99:
        quebras.append(f'{resposta["percentual"]}% sem a conferência confirmar a cópia')

    relatorio = um_de_cada.bytes_de(resposta['relatorio']).decode('utf-8')
    situacao = next((linha for linha in relatorio.split('\n') if linha.startswith('Situação:')),
                    '')
    valor = situacao[len('Situação:'):].strip()
    if not valor.startswith(ROTULOS[veredito] + ' (sinal '):
        quebras.append(f'o relatório diz "{situacao}" e a resposta {veredito}')
    elif confirma == ('leitor independente' in valor):
        quebras.append(f'o relatório diz "{situacao}" e a conferência {resposta["validacao"]}')
    diario = os.path.splitext(resposta['relatorio'])[0] + '.jsonl'
    with open(diario, encoding='utf-8') as f:
        if [json.loads(linha) for linha in f] != resposta['eventos']:
            quebras.append('o diário gravado não é o da resposta')
    return resposta, '', quebras


def ler_copia(copia):
    """What the reference reader of its kind finds wrong with a green copy, or None."""
    leitor = LEITORES.get(os.path.splitext(copia)[1].lower())
    try:
        return leitor(copia) if leitor else 'nenhum leitor'
    except Exception as e:  # noqa: BLE001  (a reader that throws refuses the copy)
        return f'{type(e).__name__}: {e}'


# Beside a file that holds another one after its document, the document alone: what a reader gets
# of it is what the copy must keep (the reader of the damaged file takes the other one's data).
PROPRIO = 'próprio - '


def perda(caso, resultado):
    """What the copy lost of what a reference reader gets from the damaged file, where its engine
    says how to measure it, or None."""
    motor, dano, pasta, nome, _ = caso
    resposta = resultado[0]
    medir = NUNCA_MENOS.get(motor)
    if not (medir and resposta and resposta.get('saida')):
        return None
    referencia = os.path.join(pasta, PROPRIO + nome if dano in danos_reais.ANEXADOS else nome)
    try:
        return medir(referencia, resposta['saida'])
    except Exception as e:  # noqa: BLE001  (a reader that throws counts as a loss)
        return f'{type(e).__name__}: {e}'


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    comando, pasta_ole2 = sys.argv[1:]
    planilha = os.path.join(pasta_ole2, 'planilha.xls')
    if not os.path.isfile(planilha):
        subprocess.run(['/usr/bin/python3',
                        os.path.join(RAIZ, 'libs', 'formatos', 'tests', 'ole2', 'amostras.py'),
                        pasta_ole2], check=True)
    raiz = tempfile.mkdtemp(prefix='tessel-varredura-')
    try:
        casos = []
        amostras = []
        # TESSEL_VARREDURA_AMOSTRAS=um_de_cada or =outras sweeps only um_de_cada.py's samples or
        # only the other producers' (CI runs the two apart, the second with the release driver).
        parte = os.environ.get('TESSEL_VARREDURA_AMOSTRAS', '')
        if parte != 'outras':
            for nome, motor, _, _, sao, proprio in um_de_cada.amostras(planilha):
                # Each sample's own damage too (a rescue into a new document, for the spreadsheet).
                amostras.append((nome, motor, sao, DANOS + [('dano de um_de_cada', proprio)]))
        trabalho = os.path.join(raiz, 'amostras')
        os.makedirs(trabalho)
        if parte != 'um_de_cada':
            for motor, fazer in OUTRAS_AMOSTRAS.items():
                amostras += [(nome, motor, sao, DANOS) for nome, sao in fazer(trabalho)]
        # TESSEL_VARREDURA_MOTORES=pdf,zip sweeps only those engines' samples (while working on them).
        so = os.environ.get('TESSEL_VARREDURA_MOTORES')
        if so:
            amostras = [a for a in amostras if a[1] in so.split(',')]
        # By engine, its samples: a damage takes a block of another one, or appends it.
        por_motor = {}
        for _, motor, sao, _ in amostras:
            por_motor.setdefault(motor, []).append(sao)
        saos = os.path.join(raiz, 'saos')
        os.makedirs(saos)
        for n, (nome, motor, sao, danos) in enumerate(amostras):
            irmas = por_motor[motor]
            outra = next((b for b in irmas[irmas.index(sao) + 1:] + irmas if b != sao), None)
            caminho_sao = os.path.join(saos, f'{n}{os.path.splitext(nome)[1]}')
            with open(caminho_sao, 'wb') as f:
                f.write(sao)
            feitos = [(dano, estragar(sao)) for dano, estragar in danos]
            if reais_em(nome, motor):
                feitos += [(dano, estragar(sao, outra))
                           for dano, estragar in danos_reais.danos(motor)]
            for i, (dano, dados) in enumerate(feitos):
                if dados is None:
                    continue
                pasta = os.path.join(raiz, f'{motor}-{n}-{i}')
                os.makedirs(pasta)
                CODIFICACOES[pasta] = CODIFICACAO_DA_AMOSTRA.get(nome)
                SAOS[pasta] = caminho_sao
                if dano in danos_reais.ANEXADOS:
                    with open(os.path.join(pasta, PROPRIO + nome), 'wb') as f:
                        f.write(sao)
                casos.append((motor, dano, pasta, nome, dados))
        trabalhadores = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(trabalhadores) as pool:
            resultados = list(pool.map(
                lambda c: reparar(comando, *c[2:]), casos))
        discorda = discordancias(comando, casos, resultados, trabalhadores)
        with concurrent.futures.ThreadPoolExecutor(trabalhadores) as pool:
            medidas = list(pool.map(lambda cr: calibrar(*cr), zip(casos, resultados)))

        # The reference readers judge every green copy; LibreOffice opens the Office ones at once.
        verdes = [resposta['saida'] for resposta, _, _ in resultados
                  if resposta and resposta['diagnostico']['veredito'] in VERDES]
        with concurrent.futures.ThreadPoolExecutor(trabalhadores) as pool:
            erros = list(pool.map(ler_copia, verdes))
            perdas = list(pool.map(lambda cr: perda(*cr), zip(casos, resultados)))
        recusas = {copia: erro for copia, erro in zip(verdes, erros) if erro}
        for caminho, erro in um_de_cada.abre_no_libreoffice(
                [c for c in verdes if c.lower().endswith(('.docx', '.xlsx'))]):
            recusas.setdefault(caminho, erro)

        falhas, conhecidas, linhas, folgas, acima = [], [], [], [], []
        for (motor, dano, pasta, nome, _), (resposta, recusa, quebras), (fracao, porque), \
                perdido in zip(casos, resultados, medidas, perdas):
            veredito = resposta['diagnostico']['veredito'] if resposta else None
            if dano == SEM_DANO and veredito != 'Saudavel':
                quebras = quebras + [f'a amostra sem dano foi chamada {veredito or recusa}']
            if discorda.get(pasta):
                quebras = quebras + [f'o diagnóstico não vê o que o reparo viu: {discorda[pasta]}']
            if perdido:
                quebras = quebras + [f'a cópia tem menos que o danificado: {perdido}']
            if resposta:
                d = resposta['diagnostico']
                v = resposta['validacao']
                desfecho = (f'{d["veredito"]} {resposta["percentual"]}% conferência '
                            f'{v["abriu"]} {v["arquivos_ok"]}/{v["arquivos_total"]}')
                if fracao is not None:
                    folga = resposta['percentual'] / 100 - fracao
                    folgas.append((motor, folga))
                    desfecho += f' (a cópia tem {fracao:.0%} da amostra)'
                    if folga > FOLGA_MAXIMA:
                        excesso = (f'a resposta diz {resposta["percentual"]:.0f}% e a cópia tem '
                                   f'{fracao:.0%} da amostra sã')
                        if motor in CALIBRADOS:
                            quebras = quebras + [excesso]
                        else:
                            acima.append(f'{motor} / {nome} / {dano}: {excesso}')
                elif porque:
                    desfecho += f' (sem medida: {porque})'

                if resposta['saida'] in recusas:
                    quebras = quebras + [f'o leitor recusa a cópia: {recusas[resposta["saida"]]}']
            else:
                desfecho = f'recusado: {recusa}'
            linhas.append(f'{motor:6} {nome[:24]:24} {dano:20} {desfecho}')
            if not quebras:
                continue
            if (nome, dano) in CONHECIDAS and resposta:
                conhecidas.append(f'{nome} / {dano}: {"; ".join(quebras)}')
            else:
                falhas.append(f'{motor} / {nome} / {dano}: {"; ".join(quebras)}')
        for (nome, dano), porque in CONHECIDAS.items():
            if not any(f.startswith(f'{nome} / {dano}:') for f in conhecidas):
                print(f'já passa, tirar de CONHECIDAS: {nome} / {dano} ({porque})')
        print('\n'.join(linhas))
        for c in conhecidas:
            print(f'falha conhecida: {c}')
        for f in falhas:
            print(f'FALHA: {f}', file=sys.stderr)
        for a in acima:
            print(f'medida: {a}')

        def excesso_medio(motores):
            medidas = [f for m, f in folgas if m in motores]
            return len(medidas), sum(max(f, 0) for f in medidas) / max(1, len(medidas))
        for motor in sorted({m for m, _ in folgas}):
            n, excesso = excesso_medio({motor})
            print(f'{motor}: {n} respostas medidas, a parte dita passa a da cópia em {excesso:.3f} '
                  f'em média{" (calibrado)" if motor in CALIBRADOS else ""}')
        n, excesso = excesso_medio({m for m, _ in folgas})
        print(f'todos: {n} respostas medidas, a parte dita passa a da cópia em {excesso:.3f} em '
              f'média, {len(acima)} acima de {FOLGA_MAXIMA} fora dos motores calibrados')
        n, excesso = excesso_medio(CALIBRADOS)
        if excesso > EXCESSO_MEDIO_MAXIMO:
            falhas.append(f'nos motores calibrados a parte dita passa a medida em {excesso:.3f} em '
                          f'média, mais que {EXCESSO_MEDIO_MAXIMO}')
            print(f'FALHA: {falhas[-1]}', file=sys.stderr)
        print(f'{len(casos)} reparos, {len(falhas)} falhas, {len(conhecidas)} conhecidas')
        return 1 if falhas else 0
    finally:
        shutil.rmtree(raiz, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
