"""What disks and transfers do to files, for the damage sweep: a transfer that turns every LF into
CR LF (or back), a 7-bit transfer, a tail padded with zeros to a cluster, a copy cut at a cluster
boundary, the first cluster zeroed, one cluster zeroed, holes, a cluster of another file of the
same kind (cross-linked clusters), another file appended, the file twice, and each format's index
zeroed.

Each damage is a function (sound bytes, bytes of another sample of the same kind or None) ->
damaged bytes, or None where it does not apply to that file (the case is then not drawn).
"""
import random
import re
import struct

CLUSTER = 4096


def _sorteio(semente, deslocamento):
    return random.Random(semente + 7919 * deslocamento)


def lf_para_crlf(dados, _outra=None):
    """A text-mode transfer from Unix to Windows: every LF not already after a CR gets one."""
    alterados = re.sub(rb'(?<!\r)\n', b'\r\n', dados)
    return alterados if alterados != dados else None


def crlf_para_lf(dados, _outra=None):
    """A text-mode transfer the other way: every CR LF becomes LF."""
    alterados = dados.replace(b'\r\n', b'\n')
    return alterados if alterados != dados else None


SETE_BITS = bytes(b & 0x7F for b in range(256))


def sete_bits(dados, _outra=None):
    """A 7-bit transfer: the high bit of every byte cleared."""
    alterados = dados.translate(SETE_BITS)
    return alterados if alterados != dados else None


def preenchido(cluster):
    """The tail padded with zeros to the next cluster, as a recovery tool that copies whole
    clusters leaves it."""
    def dano(dados, _outra=None):
        falta = -len(dados) % cluster
        return dados + bytes(falta) if falta else None
    return dano


def _bloco(dados):
    """The piece size for a file: 4 KiB clusters, 1 KiB sectors for files under 16 KiB."""
    return CLUSTER if len(dados) >= 4 * CLUSTER else 1024


def cortado_no_cluster(dados, _outra=None):
    """A copy that stopped at a cluster boundary, past the middle of the file."""
    bloco = _bloco(dados)
    fim = int(len(dados) * 0.6) // bloco * bloco
    return dados[:fim] if 0 < fim < len(dados) else None


def primeiro_cluster_zerado(dados, _outra=None):
    n = min(CLUSTER, len(dados) // 2)
    return bytes(n) + dados[n:] if n else None


def cluster_zerado(dados, _outra=None):
    """One aligned cluster zeroed, near the middle of the file."""
    bloco = _bloco(dados)
    inicio = int(len(dados) * 0.45) // bloco * bloco
    if inicio == 0 or inicio + bloco > len(dados):
        return None
    return dados[:inicio] + bytes(bloco) + dados[inicio + bloco:]


def buracos(dados, _outra=None):
    """Two to four aligned holes: 1 KiB pieces in files under 256 KiB, 16 KiB above."""
    peca = 1024 if len(dados) < 256 * 1024 else 16 * 1024
    pecas = len(dados) // peca
    if pecas < 6:
        return None
    g = _sorteio(len(dados), 31)
    alterados = bytearray(dados)
    for i in g.sample(range(1, pecas), g.randint(2, 4)):
        alterados[i * peca:(i + 1) * peca] = bytes(peca)
    return bytes(alterados)


def bloco_de_outro(dados, outra):
    """A cluster of another file of the same kind where one of this file's was (a file-system
    fault that cross-linked them), taken from the middle of the other file."""
    if not outra:
        return None
    bloco = _bloco(dados)
    inicio = int(len(dados) * 0.5) // bloco * bloco
    origem = int(len(outra) * 0.5) // bloco * bloco
    pedaco = outra[origem:origem + bloco]
    if inicio == 0 or inicio + bloco > len(dados) or len(pedaco) < bloco:
        return None
    return dados[:inicio] + pedaco + dados[inicio + bloco:]


def outro_anexado(dados, outra):
    return dados + outra if outra else None


def duas_vezes(dados, _outra=None):
    return dados + dados


def _zerar(dados, inicio, fim):
    fim = min(fim, len(dados))
    if inicio >= fim:
        return None
    return dados[:inicio] + bytes(fim - inicio) + dados[fim:]


# Each format's index: the structure a reader goes through to find the rest.

def indice_zip(dados, _outra=None):
    """The central directory and its end record zeroed."""
    fim = dados.rfind(b'PK\x05\x06')
    if fim < 0 or fim + 22 > len(dados):
        return None
    inicio, = struct.unpack_from('<I', dados, fim + 16)
    return _zerar(dados, min(inicio, fim), len(dados))


def indice_pdf(dados, _outra=None):
    """The cross-reference section (table or stream) and the trailer zeroed, to the end."""
    m = list(re.finditer(rb'startxref\s+(\d+)', dados))
    if not m:
        return None
    inicio = int(m[-1].group(1))
    return _zerar(dados, inicio if 0 < inicio < len(dados) else m[-1].start(), len(dados))


def _caixas(dados, inicio, fim):
    """(type, start, end) of the boxes from inicio to fim."""
    p = inicio
    while p + 8 <= fim:
        tamanho, tipo = struct.unpack_from('>I4s', dados, p)
        cabeca = 8
        if tamanho == 1 and p + 16 <= fim:
            tamanho, = struct.unpack_from('>Q', dados, p + 8)
            cabeca = 16
        elif tamanho == 0:
            tamanho = fim - p
        if tamanho < cabeca or p + tamanho > fim:
            return
        yield tipo, p, p + tamanho, cabeca
        p += tamanho


CONTEINERES_MP4 = {b'moov', b'trak', b'mdia', b'minf', b'stbl'}


def _tabelas_mp4(dados, inicio, fim, achadas):
    for tipo, a, b, cabeca in _caixas(dados, inicio, fim):
        if tipo in CONTEINERES_MP4:
            _tabelas_mp4(dados, a + cabeca, b, achadas)
        elif tipo in (b'stco', b'co64', b'stsz'):
            achadas.append((a + cabeca, b))


def tabelas_mp4(dados, _outra=None):
    """The chunk offsets and sample sizes of every track zeroed (stco/co64 and stsz)."""
    achadas = []
    _tabelas_mp4(dados, 0, len(dados), achadas)
    if not achadas:
        return None
    alterados = bytearray(dados)
    for a, b in achadas:
        alterados[a:b] = bytes(b - a)
    return bytes(alterados)


def moov_zerado(dados, _outra=None):
    for tipo, a, b, cabeca in _caixas(dados, 0, len(dados)):
        if tipo == b'moov':
            return _zerar(dados, a + cabeca, b)
    return None


def _setor_ole(dados):
    if dados[:8] != b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1' or len(dados) < 512:
        return None
    return 1 << struct.unpack_from('<H', dados, 30)[0]


def diretorio_ole(dados, _outra=None):
    """The compound file's first directory sector zeroed."""
    setor = _setor_ole(dados)
    if not setor:
        return None
    primeiro, = struct.unpack_from('<I', dados, 48)
    return _zerar(dados, (primeiro + 1) * setor, (primeiro + 2) * setor)


def fat_ole(dados, _outra=None):
    """The compound file's first FAT sector zeroed."""
    setor = _setor_ole(dados)
    if not setor:
        return None
    primeiro, = struct.unpack_from('<I', dados, 76)
    return _zerar(dados, (primeiro + 1) * setor, (primeiro + 2) * setor)


def ihdr_png(dados, _outra=None):
    return _zerar(dados, 8, 33) if dados[12:16] == b'IHDR' else None


def _segmentos_jpeg(dados, marcador):
    """(start, end) of the tables of each segment with that marker, before the first scan."""
    achados, p = [], 2
    while p + 4 <= len(dados) and dados[p] == 0xFF:
        tipo = dados[p + 1]
        tamanho, = struct.unpack_from('>H', dados, p + 2)
        if tipo == marcador:
            achados.append((p + 4, p + 2 + tamanho))
        if tipo == 0xDA:
            break
        p += 2 + tamanho
    return achados


def tabelas_jpeg(marcador):
    """The bytes of every table of one kind (DQT 0xDB or DHT 0xC4) zeroed, markers kept."""
    def dano(dados, _outra=None):
        achados = _segmentos_jpeg(dados, marcador)
        if not achados:
            return None
        alterados = bytearray(dados)
        for a, b in achados:
            alterados[a:b] = bytes(b - a)
        return bytes(alterados)
    return dano


def fmt_wav(dados, _outra=None):
    """The format chunk's body zeroed."""
    p = 12
    while p + 8 <= len(dados):
        tipo, tamanho = struct.unpack_from('<4sI', dados, p)
        if tipo == b'fmt ':
            return _zerar(dados, p + 8, p + 8 + tamanho)
        p += 8 + tamanho + (tamanho & 1)
    return None


def inicio_mp3(dados, _outra=None):
    """The ID3 tag's header and the first four frames zeroed."""
    p = 0
    if dados[:3] == b'ID3':
        p = 10 + sum((b & 0x7F) << (7 * (3 - i)) for i, b in enumerate(dados[6:10]))
    taxas = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]
    frequencias = [44100, 48000, 32000, 0]
    fim = p
    for _ in range(4):
        if fim + 4 > len(dados):
            break
        h, = struct.unpack_from('>I', dados, fim)
        if h >> 21 != 0x7FF or not frequencias[(h >> 10) & 3] or not taxas[(h >> 12) & 0xF]:
            break
        fim += 144000 * taxas[(h >> 12) & 0xF] // frequencias[(h >> 10) & 3] + ((h >> 9) & 1)
    alterados = bytearray(dados)
    if dados[:3] == b'ID3':
        alterados[0:10] = bytes(10)
    alterados[p:fim] = bytes(fim - p)
    return bytes(alterados) if fim > p else None


def tela_gif(dados, _outra=None):
    """The logical screen descriptor and the global colour table zeroed."""
    if dados[:3] != b'GIF' or len(dados) < 13:
        return None
    campos = dados[10]
    tabela = 3 << ((campos & 7) + 1) if campos & 0x80 else 0
    return _zerar(dados, 6, 13 + tabela)


def cabecalhos_bmp(dados, _outra=None):
    if dados[:2] != b'BM' or len(dados) < 18:
        return None
    return _zerar(dados, 0, 14 + struct.unpack_from('<I', dados, 14)[0])


INDICES = {
    'zip': [('diretório zerado', indice_zip)],
    'pdf': [('xref zerada', indice_pdf)],
    'mp4': [('tabelas zeradas', tabelas_mp4), ('moov zerado', moov_zerado)],
    'ole2': [('diretório OLE zerado', diretorio_ole), ('FAT zerada', fat_ole)],
    'png': [('IHDR zerado', ihdr_png)],
    'jpeg': [('DQT zeradas', tabelas_jpeg(0xDB)), ('DHT zeradas', tabelas_jpeg(0xC4))],
    'wav': [('fmt zerado', fmt_wav)],
    'mp3': [('começo zerado', inicio_mp3)],
    'gif': [('tela zerada', tela_gif)],
    'bmp': [('cabeçalhos zerados', cabecalhos_bmp)],
}

REAIS = [
    ('LF para CR LF', lf_para_crlf),
    ('CR LF para LF', crlf_para_lf),
    ('7 bits', sete_bits),
    ('preenchido a 4 KiB', preenchido(4096)),
    ('preenchido a 32 KiB', preenchido(32768)),
    ('cortado num cluster', cortado_no_cluster),
    ('primeiros 4 KiB zerados', primeiro_cluster_zerado),
    ('cluster zerado', cluster_zerado),
    ('buracos', buracos),
    ('bloco de outro', bloco_de_outro),
    ('outro anexado', outro_anexado),
    ('duas vezes', duas_vezes),
]

# Kinds that append another file's data after the whole document: the file's own document is
# the sound sample, whatever a reader takes of what follows it.
ANEXADOS = ('outro anexado', 'duas vezes')


def danos(motor):
    """[(name, damage)] for an engine's samples: the transfers' and disks' kinds, then its
    index's."""
    return REAIS + INDICES.get(motor, [])
