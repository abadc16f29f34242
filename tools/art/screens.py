def write(w, art):
    return {}
