#!/usr/bin/python3
"""A small window at the screen's corner that drags the files named on its command line (or, after
--lista, the paths of that file, one a line)."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

caminhos = sys.argv[1:]
if caminhos[:1] == ["--lista"]:
    with open(caminhos[1], encoding="utf-8") as lista:
        caminhos = lista.read().splitlines()
janela = Gtk.Window(title="origem do arraste")
janela.set_default_size(200, 200)
janela.move(0, 0)
caixa = Gtk.EventBox()
caixa.add(Gtk.Label(label="arraste daqui"))
janela.add(caixa)
caixa.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [Gtk.TargetEntry.new("text/uri-list", 0, 0)],
                      Gdk.DragAction.COPY)


def ao_pedir_dados(_widget, _contexto, selecao, _info, _hora):
    selecao.set_uris([GLib.filename_to_uri(c, None) for c in caminhos])


caixa.connect("drag-data-get", ao_pedir_dados)
janela.connect("destroy", Gtk.main_quit)
janela.show_all()
Gtk.main()
