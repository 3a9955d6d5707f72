"""One module per kind of manifest entry. Each exposes inputs(entry, ctx) and build(entry, ctx); optionally
validate(entry, ctx) (checked before anything is built), outputs(entry, ctx) (the files it writes, relative to the
resource folder; the entry's name by default), provides(entry, ctx) (the resource names the hall may ask for,
e.g. the frames inside a sheet; the outputs by default) and sources(entry, ctx) (code it depends on besides its
own module and assets/lib/*.py)."""
