// Closing of a cut HTML page. Unlike XML, HTML has elements that never take an end tag (<br>,
// <meta>, <img>...), elements whose end tag may be left out (<p>, <li>, <td>, <body>...), and
// elements whose content is not markup (<script>, <style>...). A page that leaves open only
// elements whose end tag may be left out is whole: it is not cut and nothing is appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::texto {

struct FechoHtml {
  bool cortado = false;   // a tag, comment or script was left unfinished, or an element open
  std::size_t corte = 0;  // when cut: the page is kept up to here...
  std::vector<std::uint8_t> fecho;  // ...and these end tags follow, innermost first
};

FechoHtml fechar_html(Bytes pagina);

}  // namespace tessel::formatos::texto
