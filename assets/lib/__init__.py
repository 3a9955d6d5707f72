"""The resource builder: manifests, the build context, drawing helpers, kinds and recipes."""
