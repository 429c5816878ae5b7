// The OpenDocument package pass: the media type written back first and stored, and a manifest
// that names only the parts the package holds.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/zip/reparo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using namespace teste;
using nucleo::traduzir;

// Builds small OpenDocument packages in memory, some with parts left out or given a wrong
// checksum, and runs the engine over them. The checks read the resulting items: pronto holds new
// bytes for a part that was rewritten or generated and stays empty for one whose original bytes
// stand. The last test goes through the file-level repair instead, because the position and header
// of the first entry can only be seen in the written copy.
constexpr std::string_view TIPO_TEXTO = "application/vnd.oasis.opendocument.text";
constexpr std::string_view TIPO_PLANILHA = "application/vnd.oasis.opendocument.spreadsheet";

// Gives an empty string when the item has no new bytes, so a comparison with expected text fails
// cleanly instead of reading an empty optional. Absent and empty look alike here; tests that care
// check pronto itself.
std::string texto(const ItemZip& item) {
  return item.pronto ? std::string(item.pronto->begin(), item.pronto->end()) : std::string();
}

// The root entry declares the text type whatever the package is. The tests lean on that to tell a
// type taken from the manifest from one taken from elsewhere. Paths go in unescaped, so callers
// must pass names that are already valid inside an attribute.
std::string manifesto(std::initializer_list<std::string_view> caminhos) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
      "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
      "manifest:version=\"1.3\">\n <manifest:file-entry manifest:full-path=\"/\" "
      "manifest:version=\"1.3\" "
      "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n";
  for (const auto c : caminhos) {
    s += " <manifest:file-entry manifest:full-path=\"";
    s += c;
    s += "\" manifest:media-type=\"text/xml\"/>\n";
  }
  return s + "</manifest:manifest>\n";
}

// The content stays readable and only the declared checksum is off, so a part built this way is
// damaged without being lost. Pass method 0 for an entry that has to be stored.
ConstrutorZip::Entrada com_crc_errado(std::string nome, std::string_view conteudo,
                                      std::uint16_t metodo = 8) {
  ConstrutorZip::Entrada e;
  e.nome = std::move(nome);
  e.conteudo = bytes_de(conteudo);
  e.metodo = metodo;
  e.crc = 7;
  return e;
}

TEST(Odf, PacoteSaoNaoMuda) {
  const DiagnosticoZip d = diagnosticar(pacote("texto.odt"));
  EXPECT_EQ(d.veredito, Veredito::Saudavel);
  for (const auto& i : d.itens) {
    // An empty pronto means the part's own bytes are kept.
    EXPECT_FALSE(i.pronto.has_value()) << i.nome;
    EXPECT_NE(i.estado, EstadoParte::Gerado) << i.nome;
  }
}

TEST(Odf, ManifestoSaoPerdeAsEntradasDasPartesQueFaltam) {
  // Only Pictures/foto.png has nothing behind it, hence n = 1 below. Configurations2/ has no entry
  // of its own, but Configurations2/menubar/ lies under it, and that is enough for its line to
  // stay.
  const std::string original =
      manifesto({"Configurations2/", "content.xml", "Pictures/foto.png", "styles.xml"});
  const DiagnosticoZip d = diagnosticar(ConstrutorZip()
                                            .com("mimetype", TIPO_TEXTO, 0)
                                            .com("Configurations2/menubar/", "", 0)
                                            .com("content.xml", "<office:document-content/>")
                                            .com("styles.xml", "<office:document-styles/>")
                                            .com("META-INF/manifest.xml", original)
                                            .montar());
  const ItemZip* m = achar_item(d, "META-INF/manifest.xml");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->estado, EstadoParte::Integro);
  EXPECT_EQ(m->observacao, traduzir("zip-obs-referencias", {{"n", 1}}));
  std::string esperado = original;
  const std::string entrada =
      "<manifest:file-entry manifest:full-path=\"Pictures/foto.png\" "
      "manifest:media-type=\"text/xml\"/>";
  // Only the element goes; the space before it and the line break after it stay, so the rest of
  // the manifest is kept byte for byte. If the text were not found, erase would throw on npos.
  esperado.erase(esperado.find(entrada), entrada.size());
  EXPECT_EQ(texto(*m), esperado);
  EXPECT_FALSE(achar_item(d, "mimetype")->pronto.has_value());
}

TEST(Odf, ManifestoPerdidoOuEstragadoERefeitoComAsPartesPresentes) {
  // The first round has no manifest at all, the second one with a wrong checksum that lists only
  // content.xml. Both must end in the same rebuilt text.
  for (const bool estragado : {false, true}) {
    SCOPED_TRACE(estragado);
    ConstrutorZip z;
    z.com("mimetype", TIPO_PLANILHA, 0)
        .com("content.xml", "<office:document-content/>")
        .com("Pictures/a&b.png", "png", 0)
        .com("Object 1/content.xml", "<x/>")
        .com("Configurations2/menubar/", "", 0)
        .com("META-INF/documentsignatures.xml", "<s/>");
    // A damaged manifest may leave out parts the package holds: readers refuse such a package.
    if (estragado) z.com(com_crc_errado("META-INF/manifest.xml", manifesto({"content.xml"})));
    Diario diario;
    const DiagnosticoZip d = motor_zip(z.montar(), diario);
    const ItemZip* m = achar_item(d, "META-INF/manifest.xml");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->estado, EstadoParte::Gerado);
    // Entries follow the order of the package and take their type from the extension, with &
    // escaped in the path. The mimetype, the directory and the META-INF parts are not listed. The
    // root type is the spreadsheet one from the mimetype entry, even when the damaged manifest
    // says text.
    EXPECT_EQ(texto(*m),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<manifest:manifest "
              "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
              "<manifest:file-entry manifest:full-path=\"/\" "
              "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
              "<manifest:file-entry manifest:full-path=\"content.xml\" "
              "manifest:media-type=\"text/xml\"/>"
              "<manifest:file-entry manifest:full-path=\"Pictures/a&amp;b.png\" "
              "manifest:media-type=\"image/png\"/>"
              "<manifest:file-entry manifest:full-path=\"Object 1/content.xml\" "
              "manifest:media-type=\"text/xml\"/>"
              "</manifest:manifest>");
    const std::string aviso = traduzir(
        "zip-refazer-peca",
        {{"nome", "META-INF/manifest.xml"}, {"descricao", traduzir("zip-peca-manifesto")}});
    EXPECT_TRUE(std::any_of(diario.entradas.begin(), diario.entradas.end(),
                            [&](const auto& e) { return e.mensagem == aviso; }));
    // The mimetype was sound, so rebuilding the manifest must not touch it.
    EXPECT_FALSE(achar_item(d, "mimetype")->pronto.has_value());
  }
}

TEST(Odf, MimetypeEstragadoOuPerdidoVoltaComOTipoConhecido) {
  struct Caso {
    const char* nome;
    bool mimetype_zerado;  // else absent
    bool com_manifesto;
    std::string_view extensao;
    std::string_view tipo;
  };
  // In the first row the manifest says text and the extension says ods: the manifest wins. The
  // extension decides only in the last row, where there is no manifest.
  const Caso casos[] = {
      {"zeroed, type from the manifest", true, true, "ods", TIPO_TEXTO},
      {"lost, type from the manifest", false, true, "", TIPO_TEXTO},
      {"lost, type from the extension", false, false, "ods", TIPO_PLANILHA},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ConstrutorZip z;
    // As many zeros as the type has characters: the entry is still there under its name, but its
    // bytes no longer tell the type.
    if (c.mimetype_zerado)
      z.com(com_crc_errado("mimetype", std::string(TIPO_TEXTO.size(), '\0'), 0));
    z.com("content.xml", "<office:document-content/>");
    if (c.com_manifesto) z.com("META-INF/manifest.xml", manifesto({"content.xml"}));
    Diario diario;
    const DiagnosticoZip d = motor_zip(z.montar(), diario, c.extensao);
    const ItemZip* m = achar_item(d, "mimetype");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->estado, EstadoParte::Gerado);
    // The media type has to be stored, since readers look for its plain text in the file.
    EXPECT_EQ(m->metodo, 0);
    EXPECT_EQ(texto(*m), c.tipo);
    // A sound manifest naming every part stays as it is.
    if (c.com_manifesto) {
      EXPECT_FALSE(achar_item(d, "META-INF/manifest.xml")->pronto);
    }
  }
  // Neither a manifest nor a known extension: nothing to go by.
  const DiagnosticoZip d =
      diagnosticar(ConstrutorZip().com("content.xml", "<office:document-content/>").montar());
  // With no type to write, neither part is invented and the package gains no entry.
  EXPECT_EQ(achar_item(d, "mimetype"), nullptr);
  EXPECT_EQ(achar_item(d, "META-INF/manifest.xml"), nullptr);
}

// The rebuilt media type is the copy's first entry, stored with no extra field, so that its text
// stands at the fixed offset readers look at.
TEST(Odf, MimetypeRefeitoVemPrimeiroGuardado) {
  PastaTemporaria pasta;
  Dados z = pacote("texto.odt");
  const Mapa::Entrada m = mapear(z).de("mimetype");
  // Zeroes from the start of the file to the end of the mimetype data, which takes its local
  // header along with the text.
  std::fill(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(m.dados + m.comprimido), 0);
  Diario diario;
  auto r = reparar_zip(pasta.gravar("texto.odt", z), pasta / "R", diario);
  ASSERT_TRUE(r.has_value());
  const Dados s = ler_arquivo(r->saida);
  // 38 is the 30-byte local header plus the 8 letters of "mimetype". The type adds 39 characters,
  // so the first 77 bytes are compared.
  const std::string cabeca(s.begin(),
                           s.begin() + 38 + static_cast<std::ptrdiff_t>(TIPO_TEXTO.size()));
  EXPECT_EQ(ler_le32(s, 0).value(), 0x04034B50u);
  EXPECT_EQ(ler_le16(s, 8).value(), 0u);   // stored
  EXPECT_EQ(ler_le16(s, 28).value(), 0u);  // no extra field
  EXPECT_EQ(cabeca.substr(30), std::string("mimetype") + std::string(TIPO_TEXTO));
  // The header must carry the checksum of the new text, not a leftover of the zeroed one.
  EXPECT_EQ(ler_le32(s, 14).value(), crc_de(bytes_de(TIPO_TEXTO)));
  EXPECT_EQ(r->validacao.arquivos_ok, r->validacao.arquivos_total);
}

}  // namespace
}  // namespace tessel::formatos::zip
