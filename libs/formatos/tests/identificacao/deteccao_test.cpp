// Content detection: every signature at its boundary, and one byte too short or too late.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatos/identificacao/deteccao.hpp"

namespace tessel::formatos {
namespace {

using namespace std::string_view_literals;
using Bytes = std::vector<std::uint8_t>;

// Heads that hold zero bytes must be passed as sv literals, which carry their length; a plain
// literal turned into a string_view would stop at the first zero.
Bytes b(std::string_view texto) { return Bytes(texto.begin(), texto.end()); }

// `texto` written at `posicao` of a zero-filled head of `tamanho` bytes (grown when needed).
Bytes em(std::size_t tamanho, std::size_t posicao, std::string_view texto, Bytes base = {}) {
  // The head takes the largest of the three sizes, so the base is never cut. For example, em(0,
  // 98, ...) with a 20-byte text over a 38-byte base gives 118 bytes, with zeros from 38 to 97.
  base.resize(std::max({base.size(), tamanho, posicao + texto.size()}), 0);
  std::copy(texto.begin(), texto.end(), base.begin() + static_cast<std::ptrdiff_t>(posicao));
  return base;
}

std::string repetir(char c, std::size_t n) { return std::string(n, c); }

// A zip head: a local header signature, its fixed part, then the given member names.
Bytes zip(std::string_view nomes) { return em(30, 30, nomes, b("PK\x03\x04"sv)); }

// A zip whose first member is the uncompressed mimetype, as OpenDocument and EPUB store it.
Bytes zip_mimetype(std::string_view tipo) {
  // Name and content are joined with nothing between them, as in a stored member with no extra
  // field: the name fills bytes 30 to 37 and the content starts at byte 38.
  return zip(std::string("mimetype") + std::string(tipo));
}

// Puts a zero after each character, so "Bo" becomes 42 00 6F 00. This is correct UTF-16
// little-endian for ASCII input only.
std::string utf16(std::string_view ascii) {
  std::string saida;
  for (char c : ascii) {
    saida.push_back(c);
    saida.push_back('\0');
  }
  return saida;
}

// The eight bytes that open a compound file. One row passes just the first seven, to show that the
// whole signature is required.
constexpr std::string_view OLE2 = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;

// A compound file head of `tamanho` bytes with a directory entry name at `posicao`.
Bytes ole2(std::string_view nome, std::size_t posicao, std::size_t tamanho = 2048) {
  // The two zero bytes end the name as UTF-16 does, even when the head stops right there. They are
  // what sets "Book" apart from "Bookmark", where another letter follows at the same place.
  return em(tamanho, posicao, utf16(nome) + std::string(2, '\0'), b(OLE2));
}

// Unlike ole2, this writes the bytes as given, without widening them or adding a terminator, so a
// row can place the start of a stream's content at a chosen offset.
Bytes ole2_bloco(std::string_view inicio, std::size_t posicao, std::size_t tamanho = 2048) {
  return em(tamanho, posicao, inicio, b(OLE2));
}

// One row of a table: a head, the extension taken from the file's name if there is one, and the
// type expected. An expected nullopt means that detection must give no answer, which is different
// from answering "txt".
struct Caso {
  std::string nome;
  Bytes cabeca;
  std::optional<std::string_view> extensao;
  std::optional<std::string_view> esperado;
};

void conferir(const std::vector<Caso>& casos) {
  for (const Caso& caso : casos) {
    // Names the row in a failure message. Since the check below is an EXPECT, a failing row does
    // not hide the ones after it.
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(detectar_tipo(caso.cabeca, caso.extensao), caso.esperado);
  }
}

// Serves in both optional columns of a row: no extension given, or no type expected.
constexpr std::nullopt_t NADA = std::nullopt;

// Rows with several markers fix the order of the checks. A package with both word/document.xml and
// word/vbaProject.bin is docm, not docx; WEB-INF wins over META-INF; and the OpenDocument template
// type has to be told apart from the text type, which is its prefix. A package that matches no
// known kind must still go on to the later checks, so one with META-INF/MANIFEST.MF ends as jar.
TEST(DetectarTipo, ZipContainersByTheirMembers) {
  // Member names start at byte 30, so "mimetype" needs a head of 38 bytes and the 37-byte one is a
  // plain zip. The type text must end by byte 118: 98 + 20 = 118 gives epub, while 99 + 20 = 119
  // gives zip. A plain zip takes the name's extension when that is in the zip family, so cbz is
  // kept and jpg is not.
  conferir({
      {"local header alone", b("PK\x03\x04"sv), NADA, "zip"},
      {"end of central directory", b("PK\x05\x06"sv), NADA, "zip"},
      {"data descriptor", b("PK\x07\x08"sv), NADA, "zip"},
      {"3 bytes", b("PK\x03"sv), NADA, NADA},
      {"plain zip named cbz", zip("page1.png"), "cbz", "cbz"},
      {"plain zip named jpg", zip("page1.png"), "jpg", "zip"},
      {"ott", zip_mimetype("application/vnd.oasis.opendocument.text-template"), NADA, "ott"},
      {"odt", zip_mimetype("application/vnd.oasis.opendocument.text"), NADA, "odt"},
      {"ods", zip_mimetype("application/vnd.oasis.opendocument.spreadsheet"), NADA, "ods"},
      {"odp", zip_mimetype("application/vnd.oasis.opendocument.presentation"), NADA, "odp"},
      {"odg", zip_mimetype("application/vnd.oasis.opendocument.graphics"), NADA, "odg"},
      {"epub", zip_mimetype("application/epub+zip"), NADA, "epub"},
      {"mimetype text ends at byte 118", em(0, 98, "application/epub+zip", zip("mimetype")), NADA,
       "epub"},
      {"mimetype text ends at byte 119", em(0, 99, "application/epub+zip", zip("mimetype")), NADA,
       "zip"},
      {"mimetype name one byte late", zip(" mimetypeapplication/epub+zip"), NADA, "zip"},
      {"mimetype name, head of 37 bytes", zip("mimetyp"), NADA, "zip"},
      {"docx", zip("[Content_Types].xml word/document.xml"), NADA, "docx"},
      {"docm", zip("[Content_Types].xml word/document.xml word/vbaProject.bin"), NADA, "docm"},
      {"xlsx by package relations", zip("_rels/.rels xl/workbook.xml"), NADA, "xlsx"},
      {"xlsm", zip("[Content_Types].xml xl/vbaProject.bin"), NADA, "xlsm"},
      {"pptx", zip("[Content_Types].xml ppt/presentation.xml"), NADA, "pptx"},
      {"pptm", zip("[Content_Types].xml ppt/vbaProject.bin"), NADA, "pptm"},
      {"vsdx", zip("[Content_Types].xml visio/document.xml"), NADA, "vsdx"},
      {"3mf", zip("[Content_Types].xml 3D/3dmodel.model"), NADA, "3mf"},
      {"xps", zip("[Content_Types].xml FixedDocSeq.fdseq"), NADA, "xps"},
      {"xps, long name", zip("_rels/.rels FixedDocumentSequence.fdseq"), NADA, "xps"},
      {"xps name without package markers", zip("FixedDocSeq.fdseq"), NADA, "zip"},
      {"nupkg", zip("[Content_Types].xml x.nuspec"), NADA, "nupkg"},
      {"package of no known kind goes on", zip("[Content_Types].xml META-INF/MANIFEST.MF"), NADA,
       "jar"},
      {"apk by manifest", zip("AndroidManifest.xml"), NADA, "apk"},
      {"apk by code", zip("classes.dex"), NADA, "apk"},
      {"ipa", zip("Payload/ x Game.app/"), NADA, "ipa"},
      {"Payload alone", zip("Payload/"), NADA, "zip"},
      {"war", zip("WEB-INF/web.xml META-INF/MANIFEST.MF"), NADA, "war"},
      {"jar", zip("META-INF/MANIFEST.MF"), NADA, "jar"},
      {"kmz", zip("doc.kml"), NADA, "kmz"},
  });
}

// A directory name counts on a 128-byte step past the 512-byte header: 1152 is 9 x 128, 1160 is
// off the step, and 384 is 3 x 128 but inside the header. Stream starts are sought on 512-byte
// boundaries and need their whole block, so a block at 512 is read from a head of 1024 bytes but
// not of 1023. The Word version is the little-endian pair after EC A5: 65 00 is 101 and FF 01 is
// 511, both accepted, while 100 and 512 fall back to the extension.
TEST(DetectarTipo, CompoundFilesByEntryNamesAndSectorScans) {
  // The fallback for a compound file of no known kind is the file's own ole2 extension, so an
  // extension of another ole2 type shows when a name was really found.
  conferir({
      {"Book at 1152", ole2("Book", 1152), "doc", "xls"},
      {"Book at 1160 is no entry", ole2("Book", 1160), "doc", "doc"},
      {"Book at 384 is inside the header", ole2("Book", 384), "ppt", "ppt"},
      {"Book at 512", ole2("Book", 512), "doc", "xls"},
      {"Bookmark is not Book", ole2("Bookmark", 512), "ppt", "ppt"},
      {"WordDocument", ole2("WordDocument", 640), "xls", "doc"},
      {"Workbook", ole2("Workbook", 640), "doc", "xls"},
      {"PowerPoint Document", ole2("PowerPoint Document", 640), "doc", "ppt"},
      {"Outlook property stream", em(2048, 768, utf16("__substg1.0_0037001F"), b(OLE2)), "doc",
       "msg"},
      {"VisioDocument", ole2("VisioDocument", 640), "doc", "vsd"},
      {"Quill", ole2("Quill", 640), "doc", "pub"},
      {"no known entry, no extension", ole2("Other", 640), NADA, "doc"},
      {"no known entry, extension of another family", ole2("Other", 640), "pdf", "doc"},
      {"no known entry, extension msg", ole2("Other", 640), "msg", "msg"},
      {"Word information block at 512", ole2_bloco("\xEC\xA5\xC1\x00"sv, 512), "xls", "doc"},
      {"Word version 101", ole2_bloco("\xEC\xA5\x65\x00"sv, 1024), "xls", "doc"},
      {"Word version 511", ole2_bloco("\xEC\xA5\xFF\x01"sv, 1024), "xls", "doc"},
      {"Word version 100", ole2_bloco("\xEC\xA5\x64\x00"sv, 1024), "xls", "xls"},
      {"Word version 512", ole2_bloco("\xEC\xA5\x00\x02"sv, 1024), "xls", "xls"},
      {"Word block whole at the end", ole2_bloco("\xEC\xA5\xC1\x00"sv, 512, 1024), "xls", "doc"},
      {"Word block cut at the end", ole2_bloco("\xEC\xA5\xC1\x00"sv, 512, 1023), "xls", "xls"},
      {"Word block off the boundary", ole2_bloco("\xEC\xA5\xC1\x00"sv, 513), "xls", "xls"},
      {"workbook start record", ole2_bloco("\x09\x08\x10\x00\x00\x06\x05\x00"sv, 1536), "doc",
       "xls"},
      {"workbook start record in a cut block",
       ole2_bloco("\x09\x08\x10\x00\x00\x06\x05\x00"sv, 1536, 2047), "ppt", "ppt"},
      {"7 bytes of the signature", b(OLE2.substr(0, 7)), NADA, NADA},
  });
}

// The five-byte marker must lie wholly in the first 1024 bytes: from 1019 it ends at byte 1023 and
// counts, from 1020 it ends one byte too late. The extension "ai" is kept because it belongs to
// the PDF family; "aix" has no row in the table, so the answer is pdf.
TEST(DetectarTipo, PdfWithinTheFirstKibibyte) {
  conferir({
      {"marker ending at byte 1023", em(1024, 1019, "%PDF-"), NADA, "pdf"},
      {"marker ending at byte 1024", em(1025, 1020, "%PDF-"), NADA, NADA},
      {"illustrator", b("%PDF-1.7"), "ai", "ai"},
      {"other extension", b("%PDF-1.7"), "aix", "pdf"},
  });
}

TEST(DetectarTipo, ImagesAndRiff) {
  // Shared by the camera raw rows, whose formats open like a TIFF. The mark "CR" at bytes 8 and 9
  // has to be looked for before settling on tif, and the extension nef is kept, while "tiff" still
  // gives the plain tif.
  const Bytes tiff_le = b("II\x2A\x00"sv);
  // Short heads mark how much each check needs: 15 bytes for bmp, 7 for ico and 12 for a RIFF
  // form, whose name sits at byte 8. A bmp must also have zeros in its reserved bytes, and an ico
  // a nonzero image count. The AVI literal is split in two because an A right after \x00 would be
  // read as one more hex digit.
  conferir({
      {"jpeg", b("\xFF\xD8\xFF"sv), NADA, "jpg"},
      {"png", b("\x89PNG\r\n\x1A\n"sv), NADA, "png"},
      {"png, 7 bytes", b("\x89PNG\r\n\x1A"sv), NADA, NADA},
      {"gif 87a", b("GIF87a"), NADA, "gif"},
      {"gif 89a", b("GIF89a"), NADA, "gif"},
      {"bmp, 15 bytes", em(15, 0, "BM\x10\x00\x00\x00"sv), NADA, "bmp"},
      {"bmp, 14 bytes", em(14, 0, "BM\x10\x00\x00\x00"sv), NADA, NADA},
      {"bmp with reserved bytes set", em(15, 0, "BM\x10\x00\x00\x00\x00\x00\x00\x01"sv), NADA,
       NADA},
      {"tiff little-endian", tiff_le, NADA, "tif"},
      {"tiff big-endian", b("MM\x00\x2A"sv), NADA, "tif"},
      {"tiff named nef", tiff_le, "nef", "nef"},
      {"tiff named tiff", tiff_le, "tiff", "tif"},
      {"canon raw, 10 bytes", em(10, 8, "CR", tiff_le), NADA, "cr2"},
      {"canon raw mark cut", em(9, 8, "C", tiff_le), NADA, "tif"},
      {"orf", b("IIRO"), NADA, "orf"},
      {"rw2", b("IIU\x00"sv), NADA, "rw2"},
      {"raf", b("FUJIFILMCCD-RAW"), NADA, "raf"},
      {"psd", b("8BPS"), NADA, "psd"},
      {"ico, 7 bytes", b("\x00\x00\x01\x00\x01\x00\x00"sv), NADA, "ico"},
      {"ico, 6 bytes", b("\x00\x00\x01\x00\x01\x00"sv), NADA, NADA},
      {"ico with no images", b("\x00\x00\x01\x00\x00\x00\x00"sv), NADA, NADA},
      {"avi",
       b("RIFF\x00\x00\x00\x00"
         "AVI "sv),
       NADA, "avi"},
      {"wav", b("RIFF\x00\x00\x00\x00WAVE"sv), NADA, "wav"},
      {"webp", b("RIFF\x00\x00\x00\x00WEBP"sv), NADA, "webp"},
      {"riff, 11 bytes", b("RIFF\x00\x00\x00\x00WAV"sv), NADA, NADA},
  });
}

// Leaves the four size bytes at zero and puts the brand at byte 8, so a full brand makes a 12-byte
// head and ftyp("iso") stops one byte short, at 11.
Bytes ftyp(std::string_view marca) { return em(0, 4, std::string("ftyp") + std::string(marca)); }

// With an ftyp box the brand decides, and several brands share one type: 3gp5 and 3g2a both give
// 3gp. Without it the type of the first box is enough, and the name's extension is kept only if it
// is in the video family. That is why m4v and mp4 survive, while m4a, listed under audio, turns
// into mov.
TEST(DetectarTipo, IsoBaseMediaByBrandAndBox) {
  conferir({
      {"isom", ftyp("isom"), NADA, "mp4"},
      {"3gp5", ftyp("3gp5"), NADA, "3gp"},
      {"3g2a", ftyp("3g2a"), NADA, "3gp"},
      {"quicktime", ftyp("qt  "), NADA, "mov"},
      {"M4V", ftyp("M4V "), NADA, "m4v"},
      {"M4VH", ftyp("M4VH"), NADA, "m4v"},
      {"M4A", ftyp("M4A "), NADA, "m4a"},
      {"M4B", ftyp("M4B "), NADA, "m4a"},
      {"canon raw 3", ftyp("crx "), NADA, "cr3"},
      {"heic", ftyp("heic"), NADA, "heic"},
      {"hevc", ftyp("hevc"), NADA, "heic"},
      {"heix", ftyp("heix"), NADA, "heic"},
      {"mif1", ftyp("mif1"), NADA, "heif"},
      {"msf1", ftyp("msf1"), NADA, "heif"},
      {"ftyp, 11 bytes", ftyp("iso"), NADA, NADA},
      {"mdat named m4v", em(0, 4, "mdat"), "m4v", "m4v"},
      {"mdat without extension", em(0, 4, "mdat"), NADA, "mov"},
      {"moov named mp4", em(0, 4, "moov"), "mp4", "mp4"},
      {"wide named m4a (not video)", em(0, 4, "wide"), "m4a", "mov"},
      {"free", em(0, 4, "free"), NADA, "mov"},
      {"box type cut", em(0, 4, "moo"), NADA, NADA},
  });
}

TEST(DetectarTipo, AudioSignatures) {
  // The marker has 8 bytes, so from 504 it fills the head up to byte 511 and is found. From 505 it
  // passes the first 512 bytes, and the file is reported as plain ogg.
  Bytes opus_no_limite = em(512, 504, "OpusHead", b("OggS"));
  Bytes opus_alem = em(513, 505, "OpusHead", b("OggS"));
  // The layer bits of the second byte tell MPEG audio from ADTS: FB and F3 hold 01, which is layer
  // III, while F1 holds 00. A frame needs a third byte; with only two, the head falls through to
  // the text test, where high bytes are not control bytes, and comes out as txt or as a text
  // extension such as csv.
  conferir({
      {"id3", b("ID3"), NADA, "mp3"},
      {"mpeg layer III frame", b("\xFF\xFB\x90"sv), NADA, "mp3"},
      {"mpeg 2 layer III frame", b("\xFF\xF3\x90"sv), NADA, "mp3"},
      {"adts", b("\xFF\xF1\x50"sv), NADA, "aac"},
      // Reserved layer bits in a file named .mp3: a damaged MP3 frame, for the MP3 engine.
      {"adts named mp3", b("\xFF\xF1\x50"sv), "mp3", "mp3"},
      {"adts named aac", b("\xFF\xF1\x50"sv), "aac", "aac"},
      {"frame sync, 2 bytes", b("\xFF\xFB"sv), NADA, "txt"},
      {"frame sync, 2 bytes named csv", b("\xFF\xFB"sv), "csv", "csv"},
      {"flac", b("fLaC"), NADA, "flac"},
      {"ogg", b("OggS"), NADA, "ogg"},
      {"opus marker ending at byte 511", opus_no_limite, NADA, "opus"},
      {"opus marker ending at byte 512", opus_alem, NADA, "ogg"},
      {"aiff",
       b("FORM\x00\x00\x00\x00"
         "AIFF"sv),
       NADA, "aiff"},
      {"aifc",
       b("FORM\x00\x00\x00\x00"
         "AIFC"sv),
       NADA, "aiff"},
      {"aiff, 11 bytes",
       b("FORM\x00\x00\x00\x00"
         "AIF"sv),
       NADA, NADA},
      {"amr", b("#!AMR"), NADA, "amr"},
      {"midi", b("MThd"), NADA, "mid"},
  });
}

TEST(DetectarTipo, VideoStreamsAndArchives) {
  // This signature is the same for audio and video, so only the name can tell them apart: wma is
  // kept, and wmv is the answer without it.
  const std::string_view asf = "\x30\x26\xB2\x75\x8E\x66\xCF\x11"sv;
  const std::string_view ebml = "\x1A\x45\xDF\xA3"sv;
  // Transport stream packets have 188 bytes and start with the sync byte G. Three in a row, at 0,
  // 188 and 376, are needed, which makes 377 bytes the shortest head that qualifies.
  Bytes ts = em(377, 0, "G");
  ts[188] = ts[376] = 'G';
  // Dropping the last byte removes exactly the third sync byte, and two are not enough.
  Bytes ts_curto(ts.begin(), ts.end() - 1);
  // Here each 188-byte packet has 4 bytes in front, so the step is 192 and the sync bytes fall at
  // 4, 196 and 388, giving a minimum of 389 bytes.
  Bytes m2ts = em(389, 4, "G");
  m2ts[196] = m2ts[388] = 'G';
  Bytes m2ts_curto(m2ts.begin(), m2ts.end() - 1);
  // Each marker is tried at its last valid place. "webm" must end within the first 64 bytes, so 60
  // + 4 = 64 passes and 61 + 4 = 65 leaves mkv. "ustar" at 257 needs 262 bytes, and "CD001" at
  // 32769 needs 32774. "BZh" must be followed by a level from 1 to 9, so "BZh0" is only text.
  conferir({
      {"asf", b(asf), NADA, "wmv"},
      {"asf named wma", b(asf), "wma", "wma"},
      {"webm marker ending at byte 63", em(64, 60, "webm", b(ebml)), NADA, "webm"},
      {"webm marker ending at byte 64", em(65, 61, "webm", b(ebml)), NADA, "mkv"},
      {"flv", b("FLV\x01"sv), NADA, "flv"},
      {"flv version 2", b("FLV\x02"sv), NADA, NADA},
      {"mpeg pack", b("\x00\x00\x01\xBA"sv), NADA, "mpg"},
      {"mpeg sequence", b("\x00\x00\x01\xB3"sv), NADA, "mpg"},
      {"transport stream, 377 bytes", ts, NADA, "ts"},
      {"transport stream, 376 bytes", ts_curto, NADA, NADA},
      {"blu-ray stream, 389 bytes", m2ts, NADA, "m2ts"},
      {"blu-ray stream named mts", m2ts, "mts", "mts"},
      {"blu-ray stream, 388 bytes", m2ts_curto, NADA, NADA},
      {"rar", b("Rar!\x1A\x07"sv), NADA, "rar"},
      {"7z", b("7z\xBC\xAF\x27\x1C"sv), NADA, "7z"},
      {"gzip, 2 bytes", b("\x1F\x8B"sv), NADA, "gz"},
      {"gzip named tgz", b("\x1F\x8B"sv), "tgz", "tgz"},
      {"bzip2", b("BZh9"), NADA, "bz2"},
      {"bzip2 without level", b("BZh0"), NADA, "txt"},
      {"xz",
       b("\xFD"
         "7zXZ\x00"sv),
       NADA, "xz"},
      {"cab", b("MSCF"), NADA, "cab"},
      {"tar, 262 bytes", em(262, 257, "ustar"), NADA, "tar"},
      {"tar mark one byte late", em(263, 258, "ustar"), NADA, NADA},
      {"iso, 32774 bytes", em(32774, 32769, "CD001"), NADA, "iso"},
      {"iso, 32773 bytes", em(32773, 32769, "CD00"), NADA, NADA},
  });
}

TEST(DetectarTipo, OtherSignatures) {
  // The SQLite signature includes its closing zero byte, the sixteenth; the 15 letters alone are
  // ordinary text. "solid" at the start is also a common way to begin plain text, so it counts as
  // stl only when the name says so. The extensions db, ost and stp replace the default answer
  // because they share its family.
  conferir({
      {"dwg", b("AC1015"), NADA, "dwg"},
      {"dwg, old", b("AC1.50"), NADA, "dwg"},
      {"sqlite", b("SQLite format 3\0"sv), NADA, "sqlite"},
      {"sqlite named db", b("SQLite format 3\0"sv), "db", "db"},
      {"sqlite without its zero byte", b("SQLite format 3"), NADA, "txt"},
      {"pst", b("!BDN"), NADA, "pst"},
      {"ost", b("!BDN"), "ost", "ost"},
      {"mdb", em(0, 4, "Standard Jet DB"), NADA, "mdb"},
      {"accdb", em(0, 4, "Standard ACE DB"), NADA, "accdb"},
      {"otf", b("OTTO"), NADA, "otf"},
      {"woff", b("wOFF"), NADA, "woff"},
      {"ttf, 13 bytes", em(13, 0, "\x00\x01\x00\x00"sv), NADA, "ttf"},
      {"ttf, 12 bytes", em(12, 0, "\x00\x01\x00\x00"sv), NADA, NADA},
      {"ascii stl", b("solid cube\n"), "stl", "stl"},
      {"solid text named txt", b("solid cube\n"), "txt", "txt"},
      {"step", b("ISO-10303-21;"), NADA, "step"},
      {"step named stp", b("ISO-10303-21;"), "stp", "stp"},
  });
}

TEST(DetectarTipo, Text) {
  const std::string linha = repetir('a', 98) + "\n";
  // Two control bytes in 200 are 1% and still pass as text. The string after this one has three,
  // 1.5%, and is refused, so the limit lies between the two.
  std::string dois_vt = repetir('a', 198) + "\v\v";
  std::string tres_vt = repetir('a', 197) + "\v\v\v";
  // A plain text verdict is checked against the name. A text extension such as csv replaces it;
  // docx and mp3, whose engines are not the text one, cancel it; avi has no engine and svg uses
  // the text one, so both leave txt. The svg tag must end within the first 2048 bytes: 2044 + 4 =
  // 2048 is found, 2045 + 4 is not. HTML and svg tags match in capitals too, but the XML
  // declaration does not.
  conferir({
      {"empty", {}, NADA, NADA},
      {"one zero byte", Bytes{0}, NADA, NADA},
      {"two letters", b("ab"), NADA, "txt"},
      {"two letters named csv", b("ab"), "csv", "csv"},
      {"two letters named dat", b("ab"), "dat", "txt"},
      // Weak text gives way to a name whose engine is not the text one.
      {"two letters named docx", b("ab"), "docx", NADA},
      {"two letters named mp3", b("ab"), "mp3", NADA},
      {"two letters named avi", b("ab"), "avi", "txt"},
      {"two letters named svg", b("ab"), "svg", "txt"},
      {"rtf after a byte-order mark", b("\xEF\xBB\xBF{\\rtf1"), NADA, "rtf"},
      {"mbox", b("From a@b\n"), "mbox", "mbox"},
      {"From line without mbox", b("From a@b\n"), NADA, "txt"},
      {"calendar", b("BEGIN:VCALENDAR"), NADA, "ics"},
      {"card", b("BEGIN:VCARD"), NADA, "vcf"},
      {"card, 10 bytes", b("BEGIN:VCAR"), NADA, "txt"},
      {"utf-16 text", b(utf16("hello")), NADA, NADA},
      {"200 bytes, 2 vertical tabs", b(dois_vt), NADA, "txt"},
      {"200 bytes, 3 vertical tabs", b(tres_vt), NADA, NADA},
      {"delete and high bytes are not control bytes", b("\x7F\x80\xFF"sv), NADA, "txt"},
      {"svg tag in capitals", b("<!DOCTYPE html><HTML><SVG width=1>"), NADA, "svg"},
      {"svg tag ending at byte 2047", b(repetir(' ', 2044) + "<svg"), NADA, "svg"},
      {"svg tag ending at byte 2048", b(repetir(' ', 2045) + "<svg"), NADA, "txt"},
      {"html", b("<!DOCTYPE HTML>"), NADA, "html"},
      {"html named htm", b("<html>"), "htm", "htm"},
      {"xml", b("<?xml version=\"1.0\"?><a/>"), NADA, "xml"},
      {"xml declaration in capitals", b("<?XML version=\"1.0\"?>"), NADA, "txt"},
      {"xml named svg", b("<?xml version=\"1.0\"?><a/>"), "svg", "xml"},
      {"dxf", b("  0\r\nSECTION"), NADA, "dxf"},
      {"dxf, line feeds", b("  0\nSECTION"), NADA, "dxf"},
      {"dxf, short", b("0\nSECTION"), NADA, "dxf"},
      {"dxf cut", b("0\nSECTIO"), NADA, "txt"},
      {"text test looks at 2 KiB only", b(repetir('a', 2048) + std::string(1, '\0')), NADA, "txt"},
  });
}

TEST(DetectarTipo, LooksAtTheFirstMebibyteOnly) {
  // The member name says nothing about the kind of zip, so the answer can change only through the
  // marker placed below.
  Bytes cabeca = zip("x.png");
  cabeca.resize(TAMANHO_CABECA, 0);
  const std::string_view marca = "classes.dex";
  Bytes alem = cabeca;
  // The marker begins on the first byte past the limit, so it must go unseen although it is in the
  // vector.
  alem.insert(alem.end(), marca.begin(), marca.end());
  EXPECT_EQ(detectar_tipo(alem, NADA), "zip");
  // The position is chosen so that the marker's last byte is the last one examined. With a size of
  // 0, em keeps the length of the base, and the head ends exactly at the limit.
  Bytes dentro = em(0, TAMANHO_CABECA - marca.size(), marca, cabeca);
  EXPECT_EQ(detectar_tipo(dentro, NADA), "apk");
}

TEST(DetectarTipo, EveryResultIsARowOfTheTable) {
  // A spread of heads, including every kind above, never gives a text outside the table.
  const std::vector<Bytes> cabecas = {b("PK\x03\x04"sv), ole2("Book", 512), b("%PDF-"),
                                      ftyp("zzzz"), b("ab")};
  for (const Bytes& cabeca : cabecas) {
    // The extensions mix an unknown one with others of several families, since the name can change
    // the answer as much as the bytes do.
    for (std::string_view ext : {"xyz"sv, "docx"sv, "nef"sv, "avi"sv, "txt"sv, "xls"sv}) {
      const auto tipo = detectar_tipo(cabeca, ext);
      // No answer is a valid outcome, as for "ab" named docx, so only a returned type is looked
      // up.
      if (tipo) {
        EXPECT_NE(buscar_extensao(*tipo), nullptr) << *tipo;
      }
    }
  }
}

TEST(AjudantesDeteccao, TextHelpers) {
  // The literal is split so that the letter a is not read as part of the \xBF escape.
  EXPECT_EQ(pular_bom(b("\xEF\xBB\xBF"
                        "a"))
                .size(),
            1u);
  // Two of the mark's three bytes are not a mark, so nothing is skipped.
  EXPECT_EQ(pular_bom(b("\xEF\xBB")).size(), 2u);
  // The characters @ and [ sit just before A and just after Z in ASCII, so they catch a range that
  // is off by one. The last two bytes are a UTF-8 capital É, which must stay unchanged.
  EXPECT_EQ(minusculas_ascii(b("AZaz@[\xC3\x89")), b("azaz@[\xC3\x89"));
  // No bytes do not count as text, which is why an empty head gets no type at all.
  EXPECT_FALSE(parece_texto({}));
  // Tab, line feed, form feed and carriage return are not counted as control bytes, even when
  // there is nothing else.
  EXPECT_TRUE(parece_texto(b("\t\n\f\r")));
  EXPECT_FALSE(parece_texto(b("\x01")));
}

TEST(AjudantesDeteccao, Utf16LittleEndianBytes) {
  // The last character, U+1F600, does not fit in 16 bits and becomes a surrogate pair: 1F600 less
  // 10000 is F600, whose upper ten bits give D83D and lower ten DE00, each written low byte first.
  EXPECT_EQ(iterar_bytes("A\xC3\xA9\xF0\x9F\x98\x80"),
            (Bytes{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
  // A byte that is not valid UTF-8 becomes U+FFFD, written FD FF, and decoding goes on with the
  // next one.
  EXPECT_EQ(iterar_bytes("\xFF"
                         "a"),
            (Bytes{0xFD, 0xFF, 0x61, 0x00}));
  EXPECT_TRUE(iterar_bytes("").empty());
}

TEST(AjudantesDeteccao, FamilyTieBreak) {
  // The extension is returned only if its row belongs to the family asked for. Another family, an
  // unknown extension and no extension all give nothing, and the caller is left with its own
  // default.
  EXPECT_EQ(extensao_da_familia("nef", Familia::Fotoraw), "nef");
  EXPECT_EQ(extensao_da_familia("nef", Familia::Imagem), NADA);
  EXPECT_EQ(extensao_da_familia("xyz", Familia::Texto), NADA);
  EXPECT_EQ(extensao_da_familia(NADA, Familia::Texto), NADA);
}

}  // namespace
}  // namespace tessel::formatos
