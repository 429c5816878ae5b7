#!/usr/bin/python3
"""One damaged file for each repair engine, and the independent readers that judge the repairs.

    um_de_cada.py criar PASTA [XLS]
        makes PASTA with the eleven damaged files and prints, as JSON, one entry per file: its
        name, the engine that should take it, its verdict and the extension of the repaired
        copy; XLS, a sound spreadsheet already made, spares the start of LibreOffice
    um_de_cada.py ler ARQUIVO...
        reads each file with a reader that is not ours, chosen by its extension; exits 1 and
        says why when any of them is refused (.docx and .xlsx are also opened by LibreOffice)

Each file starts sound, made here by a standard producer (Python, ffmpeg, ImageMagick,
LibreOffice), and is then damaged the way files are damaged in real life: cut short, a header
or a directory zeroed, junk in the middle, a wrong offset, a bad checksum.
Both the window's end-to-end run and the headless driver's test use this, so the recipes and
the readers live in one place.
"""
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
import wave
import zipfile
import zlib
from xml.dom import minidom

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(AQUI)))
sys.path.insert(0, os.path.join(RAIZ, 'libs', 'formatos', 'tests', 'ole2'))
import amostras as amostras_ole2  # noqa: E402  (the LibreOffice spreadsheet recipe)

FFMPEG = ['ffmpeg', '-nostdin', '-v', 'error', '-y']
SEM_VARIACAO = ['-fflags', '+bitexact', '-map_metadata', '-1']


def executar(args, **kw):
    return subprocess.run(args, check=True, stdout=subprocess.DEVNULL, **kw)


def bytes_de(caminho):
    with open(caminho, 'rb') as f:
        return f.read()


def cortar(dados, fracao):
    """The file's first `fracao`: what a copy or a download that stopped leaves."""
    return dados[:int(len(dados) * fracao)]


# Sound files.

PALAVRAS = ('relatório contas exercício receitas despesas diretoria assembleia orçamento saldo '
            'aprovado março reunião associação moradores obras parecer conselho fiscal').split()


def frase(i):
    """A paragraph that varies like real text, the same on every run."""
    g = random.Random(i)
    return f'{i}. ' + ' '.join(g.choice(PALAVRAS) for _ in range(12 + i % 7)) + '.'


def docx():
    w = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
    partes = {
        '[Content_Types].xml':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.'
            'relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-'
            'officedocument.wordprocessingml.document.main+xml"/></Types>',
        '_rels/.rels':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/officeDocument" Target="word/document.xml"/></Relationships>',
        'word/document.xml':
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="{w}">'
            '<w:body>' + ''.join(f'<w:p><w:r><w:t>{frase(i)}</w:t></w:r></w:p>'
                                 for i in range(1, 120)) + '</w:body></w:document>',
    }
    saida = io.BytesIO()
    with zipfile.ZipFile(saida, 'w', zipfile.ZIP_DEFLATED) as z:
        for nome, texto in partes.items():
            z.writestr(zipfile.ZipInfo(nome, date_time=(2024, 3, 9, 7, 5, 6)), texto,
                       zipfile.ZIP_DEFLATED)
    return saida.getvalue()


def pdf():
    """Three pages of text, with a table whose offsets are all exact."""
    objetos = [b'<< /Type /Catalog /Pages 2 0 R >>',
               b'<< /Type /Pages /Kids [4 0 R 6 0 R 8 0 R] /Count 3 >>',
               b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>']
    for pagina in range(3):
        n = len(objetos) + 1
        objetos.append(b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] '
                       b'/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>' % (n + 1))
        linhas = b''.join(b'(Pagina %d, linha %d do contrato.) Tj T* ' % (pagina + 1, i)
                          for i in range(30))
        conteudo = b'BT /F1 12 Tf 14 TL 72 780 Td ' + linhas + b'ET'
        objetos.append(b'<< /Length %d >>\nstream\n%s\nendstream' % (len(conteudo), conteudo))
    saida = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
    posicoes = []
    for i, corpo in enumerate(objetos, 1):
        posicoes.append(len(saida))
        saida += b'%d 0 obj\n%s\nendobj\n' % (i, corpo)
    tabela = len(saida)
    saida += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objetos) + 1)
    saida += b''.join(b'%010d 00000 n \n' % p for p in posicoes)
    saida += b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (
        len(objetos) + 1, tabela)
    return bytes(saida)


def xls(trabalho, pronta):
    if pronta:
        return bytes_de(pronta)
    fonte = os.path.join(trabalho, 'planilha.fods')
    with open(fonte, 'w', encoding='utf-8') as f:
        f.write(amostras_ole2.PLANILHA)
    perfil = 'file://' + os.path.join(trabalho, 'perfil')
    executar(['soffice', f'-env:UserInstallation={perfil}', '--headless', '--convert-to', 'xls',
              '--outdir', trabalho, fonte], stderr=subprocess.DEVNULL)
    return bytes_de(os.path.join(trabalho, 'planilha.xls'))


def ffmpeg(trabalho, nome, *args):
    caminho = os.path.join(trabalho, nome)
    executar(FFMPEG + list(args) + SEM_VARIACAO + [caminho])
    return bytes_de(caminho)


def imagemagick(trabalho, nome, *args, formato=''):
    """A 160 x 120 gradient with some texture, through ImageMagick's `convert`."""
    caminho = os.path.join(trabalho, nome)
    executar(['convert', '-size', '160x120', 'gradient:navy-gold', '-seed', '7', '-attenuate',
              '0.3', '+noise', 'Uniform', '-strip'] + list(args) + [formato + caminho])
    return bytes_de(caminho)


def json_sao():
    pedidos = [{'id': i, 'cliente': f'Cliente {i}', 'itens': [{'produto': 'café', 'qtd': i % 5}]}
               for i in range(400)]
    return json.dumps(pedidos, ensure_ascii=False, indent=1).encode('utf-8')


# Damage.

def startxref_errado(dados):
    m = list(re.finditer(rb'startxref\s+(\d+)', dados))[-1]
    return dados[:m.start(1)] + b'%d' % (int(m.group(1)) - 5) + dados[m.end(1):]


def sem_diretorio(dados):
    """Zeroes the compound file from its first directory sector to the end (LibreOffice writes
    the directory last)."""
    setor = 1 << struct.unpack_from('<H', dados, 30)[0]
    primeiro = struct.unpack_from('<I', dados, 48)[0]
    inicio = (primeiro + 1) * setor
    return dados[:inicio] + bytes(len(dados) - inicio)


def cabecalho_zerado(dados):
    return bytes(44) + dados[44:]


def quadros_mp3(dados):
    """The offsets of the MPEG-1 Layer III frames, after any ID3v2 tag."""
    p = 0
    if dados[:3] == b'ID3':
        p = 10 + sum((b & 0x7F) << (7 * (3 - i)) for i, b in enumerate(dados[6:10]))
    taxas = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]
    frequencias = [44100, 48000, 32000]
    while p + 4 <= len(dados):
        h = struct.unpack_from('>I', dados, p)[0]
        if h >> 21 != 0x7FF:
            break
        yield p
        p += 144000 * taxas[(h >> 12) & 0xF] // frequencias[(h >> 10) & 3] + ((h >> 9) & 1)


def com_lixo(dados):
    p = list(quadros_mp3(dados))[40]
    lixo = random.Random(7).randbytes(4000)
    return dados[:p] + lixo + dados[p:]


def crc_errado(dados):
    """Adds a text chunk after the header, with its checksum off by one bit."""
    texto = b'tEXt' + b'Comment\x00planta baixa do terreno'
    crc = zlib.crc32(texto) ^ 1
    bloco = struct.pack('>I', len(texto) - 4) + texto + struct.pack('>I', crc)
    fim_ihdr = 8 + 8 + 13 + 4
    return dados[:fim_ihdr] + bloco + dados[fim_ihdr:]


# The verdicts the engines should reach: everything is there but the structure, or only a part.
INTEIRO = 'Reparavel'
PARCIAL = 'ParcialmenteRecuperavel'


def amostras(planilha=None):
    """The eleven sound files, each checked by its reader, as (name, engine, verdict of the
    damaged file, extension of its copy, sound bytes, damage) tuples."""
    trabalho = tempfile.mkdtemp(prefix='tessel-um-de-cada-')
    try:
        seno = ['-f', 'lavfi', '-i', 'sine=frequency=440:sample_rate=44100:duration=3', '-ac', '2']
        video = ['-f', 'lavfi', '-i', 'testsrc=size=160x120:rate=25', '-f', 'lavfi', '-i',
                 'sine=frequency=440:sample_rate=22050', '-t', '4', '-c:v', 'libx264', '-preset',
                 'ultrafast', '-g', '25', '-c:a', 'aac', '-b:a', '32k', '-movflags', '+faststart']
        foto = ['-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=1', '-frames:v', '1', '-q:v', '3']
        animacao = ['(', '+clone', '-rotate', '180', ')', '(', '+clone', '-flop', ')', '-loop', '0']
        # Name, engine, verdict, extension of the copy, sound bytes, damage.
        arquivos = [
            ('Relatório anual.docx', 'zip', PARCIAL, '.docx', docx(),
             lambda b: cortar(b, 0.6)),
            ('Contrato assinado.pdf', 'pdf', INTEIRO, '.pdf', pdf(), startxref_errado),
            ('Orçamento.xls', 'ole2', PARCIAL, '.xlsx', xls(trabalho, planilha), sem_diretorio),
            ('Gravação.wav', 'wav', PARCIAL, '.wav',
             ffmpeg(trabalho, 'som.wav', *seno, '-c:a', 'pcm_s16le'), cabecalho_zerado),
            ('Música.mp3', 'mp3', PARCIAL, '.mp3',
             ffmpeg(trabalho, 'musica.mp3', *seno, '-c:a', 'libmp3lame', '-b:a', '128k'), com_lixo),
            ('Férias na praia.mp4', 'mp4', PARCIAL, '.mp4', ffmpeg(trabalho, 'ferias.mp4', *video),
             lambda b: cortar(b, 0.6)),
            ('Foto da família.jpg', 'jpeg', PARCIAL, '.jpg', ffmpeg(trabalho, 'foto.jpg', *foto),
             lambda b: cortar(b, 0.5)),
            ('Planta baixa.png', 'png', INTEIRO, '.png', imagemagick(trabalho, 'planta.png'),
             crc_errado),
            ('Animação.gif', 'gif', PARCIAL, '.gif',
             imagemagick(trabalho, 'animacao.gif', *animacao), lambda b: cortar(b, 0.5)),
            ('Ícone.bmp', 'bmp', PARCIAL, '.bmp',
             imagemagick(trabalho, 'icone.bmp', '-type', 'TrueColor', formato='bmp3:'),
             lambda b: cortar(b, 0.5)),
            ('Pedidos de março.json', 'texto', PARCIAL, '.json', json_sao(),
             lambda b: cortar(b, 2 / 3)),
        ]
        # Each sample is sound before it is damaged.
        for nome, _, _, _, sao, _ in arquivos:
            extensao = os.path.splitext(nome)[1]
            if extensao in LEITORES:
                amostra = os.path.join(trabalho, 'sao' + extensao)
                with open(amostra, 'wb') as f:
                    f.write(sao)
                erro = LEITORES[extensao](amostra)
                if erro:
                    raise RuntimeError(f'a amostra de {nome} não está sã: {erro}')
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)
    return arquivos


def criar(pasta, planilha=None):
    os.makedirs(pasta, exist_ok=True)
    arquivos = amostras(planilha)
    for nome, _, _, _, sao, estragar in arquivos:
        with open(os.path.join(pasta, nome), 'wb') as f:
            f.write(estragar(sao))
    json.dump([{'nome': n, 'motor': m, 'veredito': v, 'extensao_saida': e}
               for n, m, v, e, _, _ in arquivos], sys.stdout, ensure_ascii=False)
    print()


# Readers. Each gives None when the file is accepted, or what the reader said.

def aceita(args, status_maximo=0, calado=False):
    """The reader exits with at most `status_maximo` (and, when `calado`, without a word on its
    error output)."""
    r = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    erros = r.stderr.decode('utf-8', 'replace').strip()
    if r.returncode <= status_maximo and not (calado and erros):
        return None
    return f'{args[0]} ({r.returncode}): {erros or r.stdout.decode("utf-8", "replace").strip()}'


def termina_com(caminho, marca):
    """The format's end mark closes the file (a reader may take a cut file without a word)."""
    return None if bytes_de(caminho).endswith(marca) else f'não termina com {marca.hex()}'


def pacote_office(caminho, principal):
    """unzip tests every member; each XML part parses; the main part is there."""
    erro = aceita(['unzip', '-tq', caminho])
    if erro:
        return erro
    with zipfile.ZipFile(caminho) as z:
        nomes = z.namelist()
        if principal not in nomes:
            return f'sem a parte {principal}: {nomes}'
        for nome in nomes:
            if nome.endswith(('.xml', '.rels')):
                minidom.parseString(z.read(nome))
    return None


def ler_wav(caminho):
    with wave.open(caminho, 'rb') as w:
        quadros = w.getnframes()
        lidos = len(w.readframes(quadros)) // (w.getnchannels() * w.getsampwidth())
    if quadros == 0 or lidos != quadros:
        return f'wave: {lidos} de {quadros} quadros'
    return ffmpeg_decodifica(caminho)


def ffmpeg_decodifica(caminho):
    return aceita(['ffmpeg', '-nostdin', '-v', 'error', '-i', caminho, '-map', '0', '-f', 'null',
                   '-'], calado=True)


def ler_bmp(caminho):
    """The headers agree with the file: its size, and every row of pixels is there."""
    dados = bytes_de(caminho)
    if dados[:2] != b'BM' or len(dados) < 54:
        return 'sem cabeçalho BMP'
    tamanho, _, inicio, _, largura, altura, _, bits = struct.unpack_from('<IIIIiiHH', dados, 2)
    linha = (largura * bits + 31) // 32 * 4
    # Run-length pixels (compression 1 or 2) take no fixed size per row.
    if struct.unpack_from('<I', dados, 30)[0] in (1, 2):
        linha = 0
    if tamanho != len(dados) or inicio + linha * abs(altura) > len(dados):
        return f'cabeçalho diz {tamanho} B, pixels até {inicio + linha * abs(altura)}, ' \
               f'arquivo tem {len(dados)} B'
    return aceita(['convert', '-regard-warnings', caminho, 'null:'])


def ler_gif(caminho):
    """Every frame decodes whole: listing the blocks (gifsicle --info) takes a frame whose data
    stops short, which decoding readers then refuse."""
    return (termina_com(caminho, b'\x3b')
            or aceita(['gifsicle', '--unoptimize', '-o', os.devnull, caminho], calado=True)
            or aceita(['convert', '-regard-warnings', caminho, 'null:']))


LER_OLE = os.path.join(RAIZ, 'libs', 'formatos', 'tests', 'ole2', 'ler_ole.py')


def ler_texto(caminho):
    """A rescued text: UTF-8 throughout, and something in it."""
    texto = bytes_de(caminho).decode('utf-8')
    return None if texto.strip() else 'texto vazio'


LEITORES = {
    '.docx': lambda c: pacote_office(c, 'word/document.xml'),
    '.xlsx': lambda c: pacote_office(c, 'xl/workbook.xml'),
    '.pdf': lambda c: aceita(['qpdf', '--check', c]),
    '.wav': ler_wav,
    '.mp3': ffmpeg_decodifica,
    '.mp4': ffmpeg_decodifica,
    # djpeg's 2 is a warning: the image of a cut photo ends before its last rows.
    '.jpg': lambda c: termina_com(c, b'\xff\xd9') or aceita(['djpeg', '-outfile', os.devnull, c],
                                                             status_maximo=2),
    '.png': lambda c: aceita(['pngcheck', '-q', c]),
    '.gif': ler_gif,
    '.bmp': ler_bmp,
    '.json': lambda c: aceita(['jq', 'empty', c]),
    # A rebuilt compound file: olefile finds no defect and reads every stream.
    '.xls': lambda c: aceita(['/usr/bin/python3', LER_OLE, c]),
    '.txt': ler_texto,
    '.pptx': lambda c: pacote_office(c, 'ppt/presentation.xml'),
    '.odt': lambda c: pacote_office(c, 'content.xml'),
    '.ods': lambda c: pacote_office(c, 'content.xml'),
    '.epub': lambda c: pacote_office(c, 'META-INF/container.xml'),
    '.zip': lambda c: aceita(['unzip', '-tq', c]),
}


def abre_no_libreoffice(caminhos):
    """LibreOffice converts each Office file to PDF; a file it cannot load yields none."""
    if not caminhos:
        return []
    trabalho = tempfile.mkdtemp(prefix='tessel-ler-')
    try:
        perfil = 'file://' + os.path.join(trabalho, 'perfil')
        subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless',
                        '--convert-to', 'pdf', '--outdir', trabalho] + caminhos,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return [(c, 'o LibreOffice não abriu') for c in caminhos
                if not os.path.isfile(os.path.join(
                    trabalho, os.path.splitext(os.path.basename(c))[0] + '.pdf'))]
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)


def ler(caminhos):
    recusas = []
    for c in caminhos:
        leitor = LEITORES.get(os.path.splitext(c)[1].lower())
        try:
            erro = leitor(c) if leitor else 'nenhum leitor para esta extensão'
        except Exception as e:  # noqa: BLE001  (a reader that throws refuses the file)
            erro = f'{type(e).__name__}: {e}'
        if erro:
            recusas.append((c, erro))
    recusas += abre_no_libreoffice([c for c in caminhos if c.lower().endswith(('.docx', '.xlsx'))])
    for c, erro in recusas:
        print(f'{c}: {erro}', file=sys.stderr)
    return 1 if recusas else 0


def main():
    if len(sys.argv) in (3, 4) and sys.argv[1] == 'criar':
        criar(*sys.argv[2:])
        return 0
    if len(sys.argv) >= 3 and sys.argv[1] == 'ler':
        return ler(sys.argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main())
