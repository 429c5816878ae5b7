// The texts of the package parts the Office and OpenDocument passes rebuild.
#include <algorithm>
#include <string>

#include "formatos/zip/ooxml.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::string_view NS_SML = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace of the r:id attribute in the workbook, and as the stem of
// relationship types, to which "/worksheet" or "/styles" is added.
constexpr std::string_view NS_R =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view NS_OPC_R =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view NS_OPC_CT =
    "http://schemas.openxmlformats.org/package/2006/content-types";
// Spelled out whole because it lies under the package namespace and cannot be built from NS_R like
// the other relationship types here.
constexpr std::string_view RT_CORE =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";

// Default content types by extension. "bin" is not among them: binary parts are of several kinds
// (embedded objects, VBA projects, printer settings), each typed by its name.
constexpr std::pair<std::string_view, std::string_view> TIPOS_PADRAO[] = {
    {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
    {"xml", "application/xml"},
    {"png", "image/png"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"gif", "image/gif"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"tiff", "image/tiff"},
    {"emf", "image/x-emf"},
    {"wmf", "image/x-wmf"},
    {"svg", "image/svg+xml"},
    {"vml", "application/vnd.openxmlformats-officedocument.vmlDrawing"},
};

constexpr std::string_view NS_MANIFESTO = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// Media types of the parts a rebuilt OpenDocument manifest lists, by extension; any other part
// gets an empty one, as OpenDocument writers give parts of no particular type.
constexpr std::pair<std::string_view, std::string_view> TIPOS_ODF[] = {
    {".xml", "text/xml"},      {".rdf", "application/rdf+xml"}, {".png", "image/png"},
    {".jpg", "image/jpeg"},    {".jpeg", "image/jpeg"},         {".gif", "image/gif"},
    {".svg", "image/svg+xml"}, {".bmp", "image/bmp"},           {".tif", "image/tiff"},
    {".tiff", "image/tiff"},   {".wmf", "image/x-wmf"},         {".emf", "image/x-emf"},
};

constexpr std::string_view DECLARACAO =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Concatenation through append: GCC 12 misreads "literal" + string at -O3 (a false -Wrestrict).
std::string juntar(std::initializer_list<std::string_view> partes) {
  // The pieces are only views. Temporaries such as the result of std::to_string live until the
  // calling expression ends, and the returned string holds its own copy.
  std::string s;
  for (const auto p : partes) s.append(p);
  return s;
}

using Atributos = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Values are written as given, so a caller must escape any that may hold markup characters. With
// `vazio` the element closes itself and takes no fechar; otherwise the caller owes one, in reverse
// order of opening, as nothing here keeps track of what is open.
void abrir(std::string& s, std::string_view nome, Atributos atributos, bool vazio) {
  s += '<';
  s += nome;
  for (const auto& [a, v] : atributos) {
    s += ' ';
    s += a;
    s += "=\"";
    s += v;
    s += '"';
  }
  s += vazio ? "/>" : ">";
}

void fechar(std::string& s, std::string_view nome) {
  s += "</";
  s += nome;
  s += '>';
}

// Enough for a value between the double quotes abrir writes, where '>' and the apostrophe may
// stand as they are. Each source character is looked at once, so the '&' of an inserted entity is
// not escaped again.
std::string escapar_nome(std::string_view nome) {
  std::string s;
  for (const char c : nome) {
    if (c == '&')
      s += "&amp;";
    else if (c == '"')
      s += "&quot;";
    else if (c == '<')
      s += "&lt;";
    else
      s += c;
  }
  return s;
}

// Targets in the workbook's relationships are relative to its folder, xl:
// "xl/worksheets/sheet1.xml" is written as "worksheets/sheet1.xml".
std::string sem_xl(std::string_view nome) {
  while (nome.substr(0, 3) == "xl/") nome.remove_prefix(3);
  return std::string(nome);
}

// An exact comparison, case included, unlike the keys made by chave_de_parte.
bool contem(const std::vector<std::string>& nomes, std::string_view nome) {
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

}  // namespace

std::string texto_workbook(const std::vector<std::pair<std::uint32_t, std::string>>& planilhas) {
  std::string s(DECLARACAO);
  abrir(s, "workbook", {{"xmlns", NS_SML}, {"xmlns:r", NS_R}}, false);
  abrir(s, "sheets", {}, false);
  for (std::size_t i = 0; i < planilhas.size(); ++i) {
    const std::string nome = juntar({"Recuperada ", std::to_string(planilhas[i].first)});
    // Ids come from the position in the list, and the number in the file name only goes into the
    // visible name. Sheets 2 and 5 become "Recuperada 2" with sheetId 1 and rId1, and "Recuperada
    // 5" with sheetId 2 and rId2.
    const std::string id = std::to_string(i + 1);
    const std::string rid = juntar({"rId", id});
    abrir(s, "sheet", {{"name", nome}, {"sheetId", id}, {"r:id", rid}}, true);
  }
  fechar(s, "sheets");
  fechar(s, "workbook");
  return s;
}

std::string texto_rels_workbook(const std::vector<std::pair<std::uint32_t, std::string>>& planilhas,
                                const std::vector<std::string>& presentes) {
  std::string s(DECLARACAO);
  abrir(s, "Relationships", {{"xmlns", NS_OPC_R}}, false);
  const std::string tipo_planilha = juntar({NS_R, "/worksheet"});
  for (std::size_t i = 0; i < planilhas.size(); ++i) {
    // The same numbering as in texto_workbook: both must be given the same list in the same order,
    // or a sheet's r:id would lead to another sheet's part.
    const std::string id = juntar({"rId", std::to_string(i + 1)});
    const std::string alvo = sem_xl(planilhas[i].second);
    abrir(s, "Relationship", {{"Id", id}, {"Type", tipo_planilha}, {"Target", alvo}}, true);
  }
  constexpr std::pair<std::string_view, std::string_view> OUTRAS[] = {
      {"xl/styles.xml", "styles"},
      {"xl/sharedStrings.xml", "sharedStrings"},
      {"xl/theme/theme1.xml", "theme"}};
  for (const auto& [parte, tipo] : OUTRAS) {
    // A relationship is written only for a part that is there, so the rebuilt text does not itself
    // refer to a lost one.
    if (!contem(presentes, parte)) continue;
    // The id ends in a word, as in "rIdstyles", and so cannot clash with the numbered ids of the
    // sheets.
    const std::string id = juntar({"rId", tipo});
    const std::string tipo_completo = juntar({NS_R, "/", tipo});
    const std::string alvo = sem_xl(parte);
    abrir(s, "Relationship", {{"Id", id}, {"Type", tipo_completo}, {"Target", alvo}}, true);
  }
  fechar(s, "Relationships");
  return s;
}

std::string texto_content_types(const std::vector<std::string>& nomes) {
  // Settled over the whole list before any Override is written, since the main part may come
  // before the VBA project and its type depends on it.
  const bool com_macros = std::any_of(nomes.begin(), nomes.end(), [](const std::string& n) {
    return n.size() >= 14 && n.ends_with("vbaProject.bin");
  });
  std::string s(DECLARACAO);
  abrir(s, "Types", {{"xmlns", NS_OPC_CT}}, false);
  // All the defaults are written, whether or not a part has the extension. An Override for a part
  // name takes precedence over them, so "xl/workbook.xml" is not left as plain application/xml.
  for (const auto& [extensao, tipo] : TIPOS_PADRAO) {
    abrir(s, "Default", {{"Extension", extensao}, {"ContentType", tipo}}, true);
  }
  for (const auto& nome : nomes) {
    const auto tipo = tipo_por_nome(nome, com_macros);
    if (!tipo) continue;
    // Part names in the content types start at the package root with '/', which entry names lack.
    const std::string parte = juntar({"/", escapar_nome(nome)});
    abrir(s, "Override", {{"PartName", parte}, {"ContentType", *tipo}}, true);
  }
  fechar(s, "Types");
  return s;
}

std::string texto_rels_pacote(std::string_view principal, const std::vector<std::string>& nomes) {
  std::string s(DECLARACAO);
  abrir(s, "Relationships", {{"xmlns", NS_OPC_R}}, false);
  const std::string tipo_principal = juntar({NS_R, "/officeDocument"});
  // Targets here are relative to the package root, so `principal` goes in without a folder
  // removed. It is written unescaped.
  abrir(s, "Relationship", {{"Id", "rId1"}, {"Type", tipo_principal}, {"Target", principal}}, true);
  // The ids are fixed for each part. Without core.xml the list goes from rId1 to rId3, which is
  // valid because ids need only be unique.
  if (contem(nomes, "docProps/core.xml")) {
    abrir(s, "Relationship", {{"Id", "rId2"}, {"Type", RT_CORE}, {"Target", "docProps/core.xml"}},
          true);
  }
  if (contem(nomes, "docProps/app.xml")) {
    const std::string tipo_app = juntar({NS_R, "/extended-properties"});
    abrir(s, "Relationship", {{"Id", "rId3"}, {"Type", tipo_app}, {"Target", "docProps/app.xml"}},
          true);
  }
  fechar(s, "Relationships");
  return s;
}

std::string texto_manifesto_odf(std::string_view tipo, const std::vector<std::string>& nomes) {
  // No version attribute: readers refuse a manifest whose version differs from the document's,
  // and that version may be in a part that is lost.
  std::string s("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  abrir(s, "manifest:manifest", {{"xmlns:manifest", NS_MANIFESTO}}, false);
  const std::string tipo_pacote = escapar_nome(tipo);
  // The entry for "/" stands for the package itself and carries its media type.
  abrir(s, "manifest:file-entry",
        {{"manifest:full-path", "/"}, {"manifest:media-type", tipo_pacote}}, true);
  for (const auto& nome : nomes) {
    // The media type, the manifest itself and whatever else lies in its folder (signatures) are
    // not listed, nor are folders.
    if (nome == "mimetype" || nome.starts_with("META-INF/") || nome.ends_with('/')) continue;
    std::string_view tipo_parte;
    for (const auto& [extensao, t] : TIPOS_ODF) {
      // No break is needed: each extension starts with its only dot, so a name can end with at
      // most one of them. The comparison respects case, so "a.PNG" keeps the empty type, and so
      // does a name that is nothing but the extension.
      if (nome.size() > extensao.size() && nome.ends_with(extensao)) tipo_parte = t;
    }
    const std::string caminho = escapar_nome(nome);
    abrir(s, "manifest:file-entry",
          {{"manifest:full-path", caminho}, {"manifest:media-type", tipo_parte}}, true);
  }
  fechar(s, "manifest:manifest");
  return s;
}

}  // namespace tessel::formatos::zip
