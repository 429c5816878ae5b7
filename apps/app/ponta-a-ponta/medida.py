"""What a copy holds of the sound file it came from, measured by strict readers: the share the
damage sweep sets beside the share the answer claims.

medir(motor, sao, copia) -> (fraction from 0 to 1, None), or (None, why it cannot be measured).
`sao` is the undamaged sample, `copia` the repaired copy. The unit is each engine's own:
- texts, PDF and (through LibreOffice's reading, not here) documents: characters of the sample's
  lines found in the copy;
- images: pixels equal to the sample's, frame by frame;
- sound: for PCM the samples equal to the sample's, so noise of the right length counts as
  nothing; for other codecs the seconds decoded; video: frames decoded;
- zip packages: bytes of the members identical to the sample's;
- legacy Office spreadsheets: cells.
"""
import array
import collections
import os
import subprocess
import zipfile

import medir_ole  # noqa: E402  (um_de_cada adds its folder to the path)


def _ler(caminho):
    with open(caminho, 'rb') as f:
        return f.read()


# Texts.

def decodificar_texto(dados, codificacao=None, erros='strict'):
    """The text of a file of a sample in `codificacao` (None: UTF-8), or of its copy: by its
    mark; UTF-16 without a mark where its NULs show it; a copy the engine made UTF-8 as UTF-8;
    else in the sample's own encoding."""
    if dados.startswith((b'\xff\xfe', b'\xfe\xff')):
        return dados.decode('utf-16', erros)
    if codificacao and codificacao.startswith('utf-16'):
        if dados.count(0) * 8 > len(dados):
            return dados.decode(codificacao, erros)
    elif codificacao:
        try:
            return dados.decode('utf-8-sig')
        except UnicodeDecodeError:
            return dados.decode(codificacao, erros)
    return dados.decode('utf-8-sig', erros)


def parte_das_linhas(texto_sao, texto_copia):
    """Characters of the sample's lines (white space at their ends left out) that the copy
    holds, over all of them: each line counts as often as the copy holds it."""
    na_copia = collections.Counter(linha.strip() for linha in texto_copia.splitlines())
    total = achado = 0
    for linha in texto_sao.splitlines():
        linha = linha.strip()
        if not linha:
            continue
        total += len(linha)
        if na_copia[linha] > 0:
            na_copia[linha] -= 1
            achado += len(linha)
    return (achado / total, None) if total else (None, 'a amostra não tem texto')


def medir_texto(sao, copia, codificacao=None):
    return parte_das_linhas(decodificar_texto(_ler(sao), codificacao, 'replace'),
                            decodificar_texto(_ler(copia), codificacao, 'replace'))


def _pdftotext(caminho):
    r = subprocess.run(['pdftotext', '-q', caminho, '-'], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    return r.stdout.decode('utf-8', 'replace') if r.returncode == 0 else ''


def medir_pdf(sao, copia):
    return parte_das_linhas(_pdftotext(sao), _pdftotext(copia))


# Images.

def quadros_pil(caminho):
    """(the RGBA frames PIL decodes whole, in file order up to the first it cannot, its error)."""
    from PIL import Image  # Debian's python3-pil, under /usr/bin/python3
    quadros = []
    try:
        with Image.open(caminho) as imagem:
            while True:
                try:
                    imagem.seek(len(quadros))
                except EOFError:
                    return quadros, None
                quadros.append(imagem.convert('RGBA'))
    except Exception as e:  # noqa: BLE001  (what PIL refuses ends the frames)
        return quadros, f'PIL: {type(e).__name__}: {e}'


def _quadros(caminho):
    return quadros_pil(caminho)[0]


# A decoder's rounding moves a channel by a step or two: more than this is another picture.
TOLERANCIA = 6


def medir_imagem(sao, copia):
    from PIL import ImageChops
    originais, copias = _quadros(sao), _quadros(copia)
    total = sum(q.size[0] * q.size[1] for q in originais)
    if not total:
        return None, 'o PIL não decodifica a amostra'
    iguais = 0
    for a, b in zip(originais, copias):
        if a.size != b.size:
            continue
        diferenca = ImageChops.difference(a, b)
        canais = [c.point(lambda v: 255 if v > TOLERANCIA else 0) for c in diferenca.split()]
        marcas = canais[0]
        for c in canais[1:]:
            marcas = ImageChops.lighter(marcas, c)
        iguais += a.size[0] * a.size[1] - marcas.histogram()[255]
    return iguais / total, None


# Sound and video.

def _som(caminho, formato, taxa=None):
    """The first sound track decoded as 16-bit mono (at `taxa`, or at its own rate): the same
    decoding for the sample and the copy, so equal sound gives equal samples."""
    r = subprocess.run(['ffmpeg', '-nostdin', '-v', 'quiet', '-f', formato, '-i', caminho, '-map',
                        '0:a:0?', '-ac', '1'] + (['-ar', str(taxa)] if taxa else []) +
                       ['-f', 's16le', '-'], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.stdout


def _codec_de_som(caminho, formato):
    r = subprocess.run(['ffprobe', '-v', 'quiet', '-f', formato, '-select_streams', 'a:0',
                        '-show_entries', 'stream=codec_name', '-of', 'csv=p=0', caminho],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.stdout.decode('ascii', 'replace').strip()


def segundos(caminho, formato):
    """Seconds of sound decoded (at 8 kHz, so any rate counts at its own length)."""
    return len(_som(caminho, formato, 8000)) / 16000


# Blocks of 256 samples: short enough that a removed stretch loses little more than itself.
BLOCO_PCM = 512


def parte_do_pcm(sao, copia):
    """The sample's samples the copy holds equal: in place (a copy that kept every offset), or
    in blocks found anywhere in the copy (a copy that took stretches out), whichever is more.
    Noise of the right length counts as nothing."""
    a, b = array.array('h', sao[:len(sao) // 2 * 2]), array.array('h', copia[:len(copia) // 2 * 2])
    if not a:
        return None, 'a amostra não tem som que se meça'
    em_lugar = sum(1 for x, y in zip(a, b) if x == y) / len(a)
    blocos = [sao[i:i + BLOCO_PCM] for i in range(0, len(sao) - BLOCO_PCM + 1, BLOCO_PCM)]
    achados = sum(1 for bloco in blocos if bloco in copia) / len(blocos) if blocos else 0
    return max(em_lugar, achados), None


def medir_som(formato):
    """PCM: the samples equal to the sample's; a compressed codec: the seconds decoded."""
    def medir(sao, copia):
        if _codec_de_som(sao, formato).startswith('pcm_'):
            return parte_do_pcm(_som(sao, formato), _som(copia, formato))
        total = segundos(sao, formato)
        if not total:
            return None, 'o ffmpeg não decodifica a amostra'
        return min(1.0, segundos(copia, formato) / total), None
    return medir


def _quadros_de_video(caminho):
    r = subprocess.run(['ffmpeg', '-nostdin', '-v', 'quiet', '-f', 'mov', '-i', caminho, '-map',
                        '0:v:0?', '-f', 'framecrc', '-'],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return sum(1 for linha in r.stdout.split(b'\n') if linha and not linha.startswith(b'#'))


def medir_video(sao, copia):
    """Frames of picture and seconds of sound decoded, each over the sample's: the smaller."""
    partes = []
    quadros = _quadros_de_video(sao)
    if quadros:
        partes.append(min(1.0, _quadros_de_video(copia) / quadros))
    total = segundos(sao, 'mov')
    if total:
        partes.append(min(1.0, segundos(copia, 'mov') / total))
    return (min(partes), None) if partes else (None, 'o ffmpeg não decodifica a amostra')


# Zip packages and legacy Office spreadsheets.

def _membros(caminho):
    try:
        with zipfile.ZipFile(caminho) as z:
            membros = {}
            for info in z.infolist():
                try:
                    membros[info.filename] = z.read(info)
                except Exception:  # noqa: BLE001  (a member that does not read is not there)
                    pass
            return membros
    except Exception:  # noqa: BLE001
        return {}


def medir_zip(sao, copia):
    originais, copias = _membros(sao), _membros(copia)
    total = sum(len(c) for c in originais.values())
    if not total:
        return None, 'a amostra não tem membros com dados'
    return sum(len(c) for n, c in originais.items() if copias.get(n) == c) / total, None


def medir_ole2(sao, copia):
    antes = medir_ole.celulas(sao)
    if not antes:
        return None, 'a amostra não tem células que se contem'
    return min(1.0, medir_ole.celulas(copia) / antes), None


MEDIDAS = {
    'pdf': medir_pdf,
    'gif': medir_imagem,
    'bmp': medir_imagem,
    'png': medir_imagem,
    'jpeg': medir_imagem,
    'wav': medir_som('wav'),
    'mp3': medir_som('mp3'),
    'mp4': medir_video,
    'zip': medir_zip,
    'ole2': medir_ole2,
}


def medir(motor, sao, copia, codificacao=None):
    """(share of the sound sample the copy holds, None) or (None, why it cannot be measured)."""
    if not copia or not os.path.isfile(copia):
        return 0.0, None
    if motor == 'texto':
        if copia.lower().endswith(('.docx', '.xlsx')):
            return None, 'cópia num outro formato'
        return medir_texto(sao, copia, codificacao)
    if motor == 'ole2' and not copia.lower().endswith(('.xls', '.xlsx')):
        return None, 'nenhum leitor conta o que a cópia tem'
    medida = MEDIDAS.get(motor)
    if not medida:
        return None, 'nenhum leitor para este motor'
    return medida(sao, copia)
