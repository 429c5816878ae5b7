#include "formatos/identificacao/deteccao.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "formatos/identificacao/adiante.hpp"
#include "formatos/leitor_bytes.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {

namespace {

using namespace std::string_view_literals;

using Extensao = std::optional<std::string_view>;
using Tipo = std::optional<std::string_view>;

// The head seen as characters, so that signatures are plain string comparisons. Every test
// below goes through these helpers, which never look past the end of the head.
std::string_view como_texto(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool em(std::string_view h, std::size_t posicao, std::string_view assinatura) {
  return posicao <= h.size() && h.substr(posicao, assinatura.size()) == assinatura;
}

bool contem(std::string_view janela, std::string_view marca) {
  return janela.find(marca) != std::string_view::npos;
}

std::uint8_t byte_em(std::string_view h, std::size_t posicao) {
  return static_cast<std::uint8_t>(h[posicao]);
}

// ---------------------------------------------------------------------------------------------
// Zip-based containers.

// A local header's fixed part is 30 bytes; the first member's name follows it. OpenDocument and
// EPUB store a member named "mimetype" first, uncompressed, so its text follows the name.
constexpr std::size_t NOME_PRIMEIRO_MEMBRO = 30;
constexpr std::size_t CONTEUDO_MIMETYPE = NOME_PRIMEIRO_MEMBRO + 8;
constexpr std::size_t JANELA_MIMETYPE = 80;

struct Marca {
  std::string_view texto;
  std::string_view tipo;
};

// The text template comes before the text because the shorter name begins the longer one.
constexpr std::array<Marca, 6> MIMETYPES = {{
    {"application/vnd.oasis.opendocument.text-template", "ott"},
    {"application/vnd.oasis.opendocument.text", "odt"},
    {"application/vnd.oasis.opendocument.spreadsheet", "ods"},
    {"application/vnd.oasis.opendocument.presentation", "odp"},
    {"application/vnd.oasis.opendocument.graphics", "odg"},
    {"application/epub+zip", "epub"},
}};

bool e_zip(std::string_view h) {
  return em(h, 0, "PK\x03\x04"sv) || em(h, 0, "PK\x05\x06"sv) || em(h, 0, "PK\x07\x08"sv);
}

// An Office Open XML or other package (markers already seen): its kind from its folders.
Tipo tipo_pacote(std::string_view h) {
  const bool macros = contem(h, "vbaProject.bin");
  if (contem(h, "word/")) return macros ? "docm" : "docx";
  if (contem(h, "xl/")) return macros ? "xlsm" : "xlsx";
  if (contem(h, "ppt/")) return macros ? "pptm" : "pptx";
  if (contem(h, "visio/")) return "vsdx";
  if (contem(h, "3D/3dmodel.model")) return "3mf";
  if (contem(h, "FixedDocumentSequence.fdseq") || contem(h, "FixedDocSeq.fdseq")) return "xps";
  if (contem(h, ".nuspec")) return "nupkg";
  return std::nullopt;
}

std::string_view tipo_zip(std::string_view h, Extensao extensao) {
  if (h.size() >= CONTEUDO_MIMETYPE && em(h, NOME_PRIMEIRO_MEMBRO, "mimetype")) {
    const std::string_view janela = h.substr(CONTEUDO_MIMETYPE, JANELA_MIMETYPE);
    for (const Marca& m : MIMETYPES) {
      if (contem(janela, m.texto)) return m.tipo;
    }
  }
  if (contem(h, "[Content_Types].xml") || contem(h, "_rels/.rels")) {
    if (Tipo tipo = tipo_pacote(h)) return *tipo;
  }
  if (contem(h, "AndroidManifest.xml") || contem(h, "classes.dex")) return "apk";
  if (contem(h, "Payload/") && contem(h, ".app/")) return "ipa";
  if (contem(h, "WEB-INF/")) return "war";
  if (contem(h, "META-INF/MANIFEST.MF")) return "jar";
  if (contem(h, "doc.kml")) return "kmz";
  return extensao_da_familia(extensao, Familia::Zip).value_or("zip");
}

// ---------------------------------------------------------------------------------------------
// Compound files.

constexpr std::string_view ASSINATURA_OLE2 = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr std::size_t BLOCO_OLE2 = 512;  // the header, and the sectors scanned after it
constexpr std::size_t ENTRADA_DIRETORIO = 128;
constexpr std::uint16_t IDENTIFICADOR_FIB = 0xA5EC;
constexpr std::uint16_t VERSAO_FIB_MIN = 101;
constexpr std::uint16_t VERSAO_FIB_MAX = 511;
constexpr std::string_view BOF_BIFF8 = "\x09\x08\x10\x00\x00\x06\x05\x00"sv;

struct NomeOle2 {
  std::string_view nome;
  ModoNome modo;
  std::string_view tipo;
};

constexpr std::array<NomeOle2, 7> NOMES_OLE2 = {{
    {"WordDocument", ModoNome::Inteiro, "doc"},
    {"Workbook", ModoNome::Inteiro, "xls"},
    {"Book", ModoNome::Inteiro, "xls"},
    {"PowerPoint Document", ModoNome::Inteiro, "ppt"},
    {"__substg1.0_", ModoNome::Prefixo, "msg"},  // Outlook property streams
    {"VisioDocument", ModoNome::Inteiro, "vsd"},
    {"Quill", ModoNome::Inteiro, "pub"},
}};

// Whole 512-byte blocks after the header, a trailing partial block left out.
template <typename Teste>
bool algum_bloco(std::string_view h, Teste teste) {
  for (std::size_t bloco = BLOCO_OLE2; bloco + BLOCO_OLE2 <= h.size(); bloco += BLOCO_OLE2) {
    if (teste(h.substr(bloco, BLOCO_OLE2))) return true;
  }
  return false;
}

std::string_view tipo_ole2(std::span<const std::uint8_t> cabeca, Extensao extensao) {
  for (const NomeOle2& n : NOMES_OLE2) {
    if (contem_nome_utf16(cabeca, n.nome, n.modo)) return n.tipo;
  }
  if (achar_fib_word(cabeca)) return "doc";
  if (achar_bof_biff8(cabeca)) return "xls";
  return extensao_da_familia(extensao, Familia::Ole2).value_or("doc");
}

// ---------------------------------------------------------------------------------------------
// PDF, images and RIFF.

constexpr std::size_t JANELA_PDF = 1024;

Tipo tipo_pdf(std::string_view h, Extensao extensao) {
  if (!contem(h.substr(0, JANELA_PDF), "%PDF-")) return std::nullopt;
  return extensao == "ai"sv ? "ai" : "pdf";
}

Tipo tipo_imagem(std::string_view h, Extensao extensao) {
  const std::size_t n = h.size();
  if (em(h, 0, "\xFF\xD8\xFF"sv)) return "jpg";
  if (em(h, 0, "\x89PNG\x0D\x0A\x1A\x0A"sv)) return "png";
  if (em(h, 0, "GIF87a") || em(h, 0, "GIF89a")) return "gif";
  if (n >= 15 && em(h, 0, "BM") && em(h, 6, "\0\0\0\0"sv)) return "bmp";
  if (em(h, 0, "II\x2A\x00"sv) || em(h, 0, "MM\x00\x2A"sv)) {
    if (em(h, 8, "CR")) return "cr2";
    return extensao_da_familia(extensao, Familia::Fotoraw).value_or("tif");
  }
  if (em(h, 0, "IIRO")) return "orf";
  if (em(h, 0, "IIU\x00"sv)) return "rw2";
  if (em(h, 0, "FUJIFILMCCD-RAW")) return "raf";
  if (em(h, 0, "8BPS")) return "psd";
  if (n >= 7 && em(h, 0, "\x00\x00\x01\x00"sv) && byte_em(h, 4) != 0) return "ico";
  if (n >= 12 && em(h, 0, "RIFF")) {
    if (em(h, 8, "AVI ")) return "avi";
    if (em(h, 8, "WAVE")) return "wav";
    if (em(h, 8, "WEBP")) return "webp";
  }
  // RF64 and BW64: WAV whose sizes past 4 GiB are kept in a ds64 chunk.
  if (n >= 12 && (em(h, 0, "RF64") || em(h, 0, "BW64")) && em(h, 8, "WAVE")) return "wav";
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// ISO base media files.

constexpr std::size_t TIPO_CAIXA = 4;  // a box's type follows its 4-byte size
constexpr std::size_t MARCA_FTYP = 8;  // the major brand follows the ftyp box's type

std::string_view tipo_por_marca(std::string_view marca) {
  if (marca == "M4V " || marca == "M4VH") return "m4v";
  if (marca == "M4A " || marca == "M4B ") return "m4a";
  if (marca == "crx ") return "cr3";
  if (marca == "hevc" || marca == "heic" || marca == "heim" || marca == "heis" || marca == "heix")
    return "heic";
  if (marca == "mif1" || marca == "msf1") return "heif";
  if (marca == "qt  ") return "mov";
  if (marca.starts_with("3g")) return "3gp";
  return "mp4";
}

Tipo tipo_iso_base(std::string_view h, Extensao extensao) {
  if (h.size() >= 12 && em(h, TIPO_CAIXA, "ftyp")) return tipo_por_marca(h.substr(MARCA_FTYP, 4));
  if (h.size() >= 8) {
    const std::string_view caixa = h.substr(TIPO_CAIXA, 4);
    if (caixa == "moov" || caixa == "mdat" || caixa == "wide" || caixa == "free") {
      return extensao_da_familia(extensao, Familia::Video).value_or("mov");
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Audio.

constexpr std::size_t JANELA_OPUS = 512;

Tipo tipo_audio(std::string_view h, Extensao extensao) {
  if (h.size() < 3) return std::nullopt;
  if (em(h, 0, "ID3")) return "mp3";
  // An MPEG audio frame begins with 11 set sync bits; the layer bits tell MP3 from ADTS AAC.
  if (byte_em(h, 0) == 0xFF && (byte_em(h, 1) & 0xE6) == 0xE2) return "mp3";
  // Layer bits 00 are ADTS; in a file named .mp3 they are an MP3 frame with damaged layer bits,
  // which the MP3 engine can tell the user about.
  if (byte_em(h, 0) == 0xFF && (byte_em(h, 1) & 0xF6) == 0xF0)
    return extensao == "mp3"sv ? "mp3" : "aac";
  if (em(h, 0, "fLaC")) return "flac";
  if (em(h, 0, "OggS")) return contem(h.substr(0, JANELA_OPUS), "OpusHead") ? "opus" : "ogg";
  if (h.size() >= 12 && em(h, 0, "FORM") && (em(h, 8, "AIFF") || em(h, 8, "AIFC"))) return "aiff";
  if (em(h, 0, "#!AMR")) return "amr";
  if (em(h, 0, "MThd")) return "mid";
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Video streams and archives.

constexpr std::size_t JANELA_WEBM = 64;
constexpr std::uint8_t SINCRONIA_TS = 0x47;
constexpr std::size_t PACOTE_TS = 188;
constexpr std::size_t PACOTE_M2TS = 192;  // a 4-byte time code, then a transport packet
constexpr std::size_t ASSINATURA_TAR = 257;
constexpr std::size_t ASSINATURA_ISO = 32769;  // the first volume descriptor, at sector 16, byte 1

// Three sync bytes, one packet apart, starting at `inicio`.
bool sincronia_ts(std::string_view h, std::size_t inicio, std::size_t pacote) {
  const std::size_t ultimo = inicio + 2 * pacote;
  return h.size() > ultimo && byte_em(h, inicio) == SINCRONIA_TS &&
         byte_em(h, inicio + pacote) == SINCRONIA_TS && byte_em(h, ultimo) == SINCRONIA_TS;
}

Tipo tipo_video_e_pacote(std::string_view h, Extensao extensao) {
  if (em(h, 0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11"sv)) return extensao == "wma"sv ? "wma" : "wmv";
  if (em(h, 0, "\x1A\x45\xDF\xA3"sv))
    return contem(h.substr(0, JANELA_WEBM), "webm") ? "webm" : "mkv";
  if (em(h, 0, "FLV\x01"sv)) return "flv";
  if (em(h, 0, "\x00\x00\x01\xBA"sv) || em(h, 0, "\x00\x00\x01\xB3"sv)) return "mpg";
  if (sincronia_ts(h, 0, PACOTE_TS)) return "ts";
  if (sincronia_ts(h, PACOTE_M2TS - PACOTE_TS, PACOTE_M2TS))
    return extensao == "mts"sv ? "mts" : "m2ts";
  if (em(h, 0, "Rar!\x1A\x07"sv)) return "rar";
  if (em(h, 0, "7z\xBC\xAF\x27\x1C"sv)) return "7z";
  if (em(h, 0, "\x1F\x8B"sv)) return extensao == "tgz"sv ? "tgz" : "gz";
  if (em(h, 0, "BZh") && h.size() >= 4 && byte_em(h, 3) >= '1' && byte_em(h, 3) <= '9')
    return "bz2";
  if (em(h, 0,
         "\xFD"
         "7zXZ\x00"sv))
    return "xz";
  if (em(h, 0, "MSCF")) return "cab";
  if (em(h, ASSINATURA_TAR, "ustar")) return "tar";
  if (em(h, ASSINATURA_ISO, "CD001")) return "iso";
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Other formats with a signature.

Tipo tipo_outro(std::string_view h, Extensao extensao) {
  if (h.size() < 4) return std::nullopt;
  if (em(h, 0, "AC10") || em(h, 0, "AC1.")) return "dwg";
  if (em(h, 0, "SQLite format 3\0"sv)) return extensao == "db"sv ? "db" : "sqlite";
  if (em(h, 0, "!BDN")) return extensao == "ost"sv ? "ost" : "pst";
  if (em(h, 4, "Standard Jet DB")) return "mdb";
  if (em(h, 4, "Standard ACE DB")) return "accdb";
  if (em(h, 0, "OTTO")) return "otf";
  if (em(h, 0, "wOFF")) return "woff";
  // Four bytes are too common a start to trust alone; a font's table directory needs 12 more.
  if (h.size() >= 13 && em(h, 0, "\x00\x01\x00\x00"sv)) return "ttf";
  if (em(h, 0, "solid ") && extensao == "stl"sv) return "stl";
  if (em(h, 0, "ISO-10303-21")) return extensao == "stp"sv ? "stp" : "step";
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Text.

constexpr std::size_t JANELA_TEXTO = 2048;

// Whether the file's name gives it an engine of another kind than text.
bool motor_nao_texto(Extensao extensao) {
  const std::optional<Motor> motor = extensao ? escolher_motor(*extensao) : std::nullopt;
  return motor && *motor != Motor::Texto;
}

// A head that only looks like text, with no marker of a text format: every byte string reads as
// Windows-1252, so this is weak evidence. A structure further in (a PDF, compound file or zip
// behind a saved header) decides first; then a name whose engine is not the text one; then a run
// of MP3 frames; only then is it text.
Tipo tipo_texto_fraco(std::span<const std::uint8_t> cabeca, Extensao extensao) {
  if (const auto p = estrutura_adiante(cabeca)) return detectar_tipo(cabeca.subspan(*p), extensao);
  if (motor_nao_texto(extensao)) return std::nullopt;
  if (quadros_mp3_adiante(cabeca)) return "mp3";
  return extensao_da_familia(extensao, Familia::Texto).value_or("txt");
}

Tipo tipo_texto(std::span<const std::uint8_t> cabeca, Extensao extensao) {
  const std::span<const std::uint8_t> sem_bom = pular_bom(cabeca);
  const std::string_view t = como_texto(sem_bom);
  if (em(t, 0, "{\\rtf")) return "rtf";
  if (em(t, 0, "From ") && extensao == "mbox"sv) return "mbox";
  if (em(t, 0, "BEGIN:VCALENDAR")) return "ics";
  if (em(t, 0, "BEGIN:VCARD")) return "vcf";
  const auto w = sem_bom.first(std::min(sem_bom.size(), JANELA_TEXTO));
  if (!parece_texto(w)) return std::nullopt;
  const std::vector<std::uint8_t> minusculas = minusculas_ascii(w);
  const std::string_view m = como_texto(minusculas);
  if (contem(m, "<svg")) return "svg";
  if (contem(m, "<!doctype html") || contem(m, "<html"))
    return extensao == "htm"sv ? "htm" : "html";
  if (em(t, 0, "<?xml")) return "xml";
  if (em(t, 0, "  0\r\nSECTION") || em(t, 0, "  0\nSECTION") || em(t, 0, "0\nSECTION"))
    return "dxf";
  return tipo_texto_fraco(cabeca, extensao);
}

}  // namespace

std::optional<std::string_view> extensao_da_familia(std::optional<std::string_view> extensao,
                                                    Familia familia) {
  if (!extensao) return std::nullopt;
  const InfoExtensao* linha = buscar_extensao(*extensao);
  if (linha == nullptr || linha->familia != familia) return std::nullopt;
  return linha->extensao;
}

bool contem_nome_utf16(std::span<const std::uint8_t> cabeca, std::string_view nome, ModoNome modo) {
  std::vector<std::uint8_t> padrao = iterar_bytes(nome);
  if (modo == ModoNome::Inteiro) padrao.insert(padrao.end(), {0, 0});
  if (padrao.empty()) return false;
  const std::string_view h = como_texto(cabeca);
  const std::string_view p = como_texto(padrao);
  // Occurrences do not overlap: each search resumes right after the previous match.
  for (std::size_t achado = h.find(p); achado != std::string_view::npos;
       achado = h.find(p, achado + p.size())) {
    if (achado >= BLOCO_OLE2 && achado % ENTRADA_DIRETORIO == 0) return true;
  }
  return false;
}

bool achar_fib_word(std::span<const std::uint8_t> cabeca) {
  return algum_bloco(como_texto(cabeca), [](std::string_view bloco) {
    const Bytes b = bytes_de_texto(bloco);
    const auto versao = ler_le16(b, 2);
    return ler_le16(b, 0) == IDENTIFICADOR_FIB && versao && *versao >= VERSAO_FIB_MIN &&
           *versao <= VERSAO_FIB_MAX;
  });
}

bool achar_bof_biff8(std::span<const std::uint8_t> cabeca) {
  return algum_bloco(como_texto(cabeca),
                     [](std::string_view bloco) { return bloco.starts_with(BOF_BIFF8); });
}

std::span<const std::uint8_t> pular_bom(std::span<const std::uint8_t> bytes) {
  if (em(como_texto(bytes), 0, "\xEF\xBB\xBF"sv)) return bytes.subspan(3);
  return bytes;
}

bool parece_texto(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return false;
  std::size_t controles = 0;
  for (const std::uint8_t b : bytes) {
    if (b == 0x00) return false;
    const bool espaco = b == '\t' || b == '\n' || b == '\f' || b == '\r';
    if (b < 0x20 && !espaco) ++controles;
  }
  return controles * 100 <= bytes.size();  // at most one control byte per 100 bytes
}

std::vector<std::uint8_t> minusculas_ascii(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> copia(bytes.begin(), bytes.end());
  for (std::uint8_t& b : copia) {
    if (b >= 'A' && b <= 'Z') b = static_cast<std::uint8_t>(b - 'A' + 'a');
  }
  return copia;
}

std::vector<std::uint8_t> iterar_bytes(std::string_view texto) {
  // Made valid first, so the decoding below meets only well-formed sequences.
  const std::string valido = nucleo::texto_utf8(texto);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(valido.size() * 2);
  auto unidade = [&bytes](std::uint32_t u) {
    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
  };
  for (std::size_t i = 0; i < valido.size();) {
    const auto primeiro = static_cast<std::uint8_t>(valido[i]);
    const std::size_t comprimento = primeiro < 0x80   ? 1
                                    : primeiro < 0xE0 ? 2
                                    : primeiro < 0xF0 ? 3
                                                      : 4;
    std::uint32_t codigo = comprimento == 1 ? primeiro : primeiro & (0x7Fu >> comprimento);
    for (std::size_t k = 1; k < comprimento; ++k)
      codigo = (codigo << 6) | (static_cast<std::uint8_t>(valido[i + k]) & 0x3Fu);
    i += comprimento;
    if (codigo < 0x10000) {
      unidade(codigo);
    } else {
      const std::uint32_t resto = codigo - 0x10000;
      unidade(0xD800 | (resto >> 10));
      unidade(0xDC00 | (resto & 0x3FF));
    }
  }
  return bytes;
}

std::optional<std::string_view> detectar_tipo(std::span<const std::uint8_t> cabeca,
                                              std::optional<std::string_view> extensao) {
  cabeca = cabeca.first(std::min(cabeca.size(), TAMANHO_CABECA));
  const std::string_view h = como_texto(cabeca);
  // Zip and compound files decide alone once their signature is there.
  if (e_zip(h)) return tipo_zip(h, extensao);
  if (em(h, 0, ASSINATURA_OLE2)) return tipo_ole2(cabeca, extensao);
  if (Tipo tipo = tipo_pdf(h, extensao)) return tipo;
  if (Tipo tipo = tipo_imagem(h, extensao)) return tipo;
  if (Tipo tipo = tipo_iso_base(h, extensao)) return tipo;
  if (Tipo tipo = tipo_audio(h, extensao)) return tipo;
  if (Tipo tipo = tipo_video_e_pacote(h, extensao)) return tipo;
  if (Tipo tipo = tipo_outro(h, extensao)) return tipo;
  return tipo_texto(cabeca, extensao);
}

}  // namespace tessel::formatos
